// The dictionary editor screen and its entry sheet, drawn from the
// server's state.
(() => {
  const { $, value, options } = pv;
  // This page's editor: every action names it, and only its events are
  // drawn, so an editor in another tab leaves this one's sheet alone.
  let page = null;
  const act = (action) => pv.act('/api/editor', page === null ? action : Object.assign({ page }, action));
  let audioSeen = null;

  function rows(listId, list) {
    // Drawn again only when they change, so focus stays on the row in use.
    const key = JSON.stringify(list);
    if ($(listId).dataset.rows === key) return;
    $(listId).dataset.rows = key;
    $(listId).replaceChildren(...list.map((r) => {
      const li = document.createElement('li');
      li.className = 'entry';
      const open = document.createElement('button');
      open.type = 'button';
      open.className = 'open';
      open.setAttribute('aria-label', r.label);
      open.setAttribute('aria-description', r.kindLabel);
      open.innerHTML = '<div aria-hidden="true"></div><div class="footnote secondary" aria-hidden="true"></div><div class="caption" aria-hidden="true"></div>';
      open.children[0].textContent = r.word;
      open.children[1].textContent = r.shown;
      open.children[2].textContent = r.kindLabel;
      open.addEventListener('click', () => act({ action: 'edit', id: r.id, mine: r.mine }));
      li.appendChild(open);
      for (const name of r.actions) {
        const b = document.createElement('button');
        b.type = 'button';
        b.textContent = name;
        b.setAttribute('aria-label', name + ' ' + r.word);
        b.addEventListener('click', () => act({ action: name === 'Listen' ? 'rowListen' : 'rowRemove', id: r.id, mine: r.mine }));
        li.appendChild(b);
      }
      return li;
    }));
  }

  function sheet(s) {
    const dialog = $('sheet');
    if (!s) {
      if (dialog.open) dialog.close();
      if ($('duplicate').open) $('duplicate').close();
      dialog.dataset.id = '';
      return;
    }
    if (dialog.dataset.id !== String(s.id)) {
      dialog.dataset.id = String(s.id);
      $('sheet-word').value = s.word;
      $('sheet-replacement').value = s.replacement;
    }
    const opening = !dialog.open;
    if (opening) dialog.showModal();
    $('sheet-title').textContent = s.title;
    value($('sheet-word'), s.word);
    $('sheet-word').disabled = s.wordLocked;

    $('sheet-code').hidden = !s.codeField;
    $('sheet-phonetic').hidden = s.codeField;
    $('sheet-replacement-label').textContent = s.replacementLabel;
    value($('sheet-replacement'), s.replacement);
    $('sheet-reads').hidden = s.readsAs === null;
    $('sheet-reads').textContent = s.readsAs || '';
    $('sheet-reads').setAttribute('aria-label', s.readsAsLabel);
    $('sheet-pronounced').setAttribute('aria-label', s.pronouncedLabel);
    $('sheet-pronounced-value').textContent = s.pronouncedShown;
    $('sheet-kind-fixed').hidden = !s.kindFixed;
    $('sheet-kind-row').hidden = s.kindFixed;
    $('sheet-kind-label').textContent = s.kindLabel;
    value($('sheet-kind'), s.kind);
    $('sheet-help').textContent = s.help;
    $('sheet-community').hidden = s.community === null;
    $('sheet-community').textContent = s.community || '';
    if (s.communityLabel) $('sheet-community').setAttribute('aria-label', s.communityLabel);
    $('sheet-problem').hidden = !s.problem;
    $('sheet-problem').textContent = s.problem;
    $('sheet-listen').disabled = !s.canListen;
    $('sheet-delete').hidden = s.deleteButton === null;
    $('sheet-delete').textContent = s.deleteButton || '';
    $('sheet-delete').className = s.deleteButton === 'Delete entry' ? 'destructive' : '';
    $('duplicate-title').textContent = s.duplicateTitle;
    $('duplicate-message').textContent = s.duplicateMessage;
    if (s.showDuplicate && !$('duplicate').open) $('duplicate').showModal();
    if (!s.showDuplicate && $('duplicate').open) $('duplicate').close();
    // The sheet opens on its first field, not on Cancel.
    if (opening) (!s.wordLocked ? $('sheet-word') : s.codeField ? $('sheet-replacement') : $('sheet-edit-code')).focus();
  }

  function render(s) {
    window.pvState = s;
    options($('language'), s.languages.map((l) => [l.code, l.name]));
    value($('language'), s.language);
    value($('show'), s.show || '');
    if (document.activeElement !== $('search')) value($('search'), s.query);
    $('status').hidden = !s.status;
    $('status').textContent = s.status;
    $('footer').textContent = s.footer;
    $('unread').hidden = !s.unread;
    $('unread').textContent = s.unread || '';
    $('loading').hidden = !s.loading;
    $('mine-section').hidden = s.loading;
    $('mine-header').textContent = s.mine.header;
    $('mine-empty').hidden = s.mine.empty === null;
    $('mine-empty').textContent = s.mine.empty || '';
    rows('mine-rows', s.mine.rows);
    $('community-section').hidden = s.loading || s.community === null;
    if (s.community) {
      $('community-header').textContent = s.community.header;
      $('community-empty').hidden = s.community.empty === null;
      $('community-empty').textContent = s.community.empty || '';
      rows('community-rows', s.community.rows);
    }
    sheet(s.sheet);
    if (audioSeen === null) audioSeen = s.audio;
    if (s.audio !== audioSeen) {
      audioSeen = s.audio;
      pv.play('/api/editor/audio', (message) => act({ action: 'playbackError', value: message }), null,
              '&page=' + encodeURIComponent(page));
    }
  }

  const on = (id, event, f) => $(id).addEventListener(event, f);
  on('search', 'input', (e) => act({ action: 'query', value: e.target.value }));
  on('language', 'change', (e) => act({ action: 'language', value: e.target.value }));
  on('show', 'change', (e) => act({ action: 'show', value: e.target.value || null }));
  on('add', 'click', () => act({ action: 'add' }));
  on('sheet-cancel', 'click', () => act({ action: 'cancel' }));
  on('sheet', 'cancel', (e) => { e.preventDefault(); act({ action: 'cancel' }); });
  on('sheet-save', 'click', () => act({ action: 'save' }));
  on('sheet-word', 'input', (e) => act({ action: 'word', value: e.target.value }));
  on('sheet-replacement', 'input', (e) => act({ action: 'replacement', value: e.target.value }));
  on('sheet-kind', 'change', (e) => act({ action: 'kind', value: e.target.value }));
  on('sheet-edit-code', 'click', () => act({ action: 'editCode' }));
  on('sheet-type', 'click', () => act({ action: 'typeSpelling' }));
  on('sheet-listen', 'click', () => act({ action: 'listen' }));
  on('sheet-delete', 'click', () => act({ action: 'deleteOrRevert' }));
  on('duplicate-edit', 'click', () => act({ action: 'editExisting' }));
  on('duplicate-cancel', 'click', () => act({ action: 'closeDuplicate' }));
  on('duplicate', 'cancel', (e) => { e.preventDefault(); act({ action: 'closeDuplicate' }); });

  // A refused action while the sheet is open is shown there, and the
  // sheet keeps what was typed.
  pv.onRefused((message, action) => {
    if ($('sheet').open) {
      $('sheet-problem').hidden = false;
      $('sheet-problem').textContent = message;
    }
    pv.announce(message);
  });

  const params = new URLSearchParams(location.search);
  $('back').href = pv.q('/');
  pv.act('/api/editor', { action: 'open', language: params.get('language') || 'enus', voice: Number(params.get('voice') || 0) })
    .then((opened) => {
      if (!opened) throw new Error('The dictionary editor could not be opened.');
      page = opened.page;
      // The state asked for is the newest editor's: another tab's when one
      // opened meanwhile, and then this one's events are all drawn again.
      return pv.state('/api/editor').then(({ state, after }) =>
        state.page === page ? { state, after } : { state: opened, after: '0' });
    })
    .then(({ state, after }) => {
      render(state);
      pv.events(after, { editor: (s) => { if (s.page === page) render(s); } });
    }).catch((e) => pv.announce(String(e.message || e)));
})();
