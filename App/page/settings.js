// The settings screen: draws the state the server sends and sends the
// user's changes back as actions.
(() => {
  const { $, value, valueText, options } = pv;
  const act = (action) => pv.act('/api', action);
  let audioSeen = null;
  let pressedAt = null;
  window.pvFigures = { start: performance.now() };

  function dial(d) {
    const id = 'dial-' + d.field;
    let box = $(id + '-box');
    if (!box) {
      box = document.createElement('div');
      box.className = 'dial';
      box.id = id + '-box';
      box.innerHTML = '<label></label><div class="slider"><span aria-hidden="true">0</span><input type="range" min="0">' +
        '<span aria-hidden="true" class="max"></span></div><div class="caption" aria-hidden="true"></div>';
      const label = box.querySelector('label');
      label.textContent = d.label;
      label.htmlFor = id;
      const input = box.querySelector('input');
      input.id = id;
      input.max = d.max;
      input.step = d.step;
      box.querySelector('.max').textContent = String(d.max);
      input.addEventListener('change', () => act({ action: 'dial', field: d.field, value: Number(input.value) }));
      $('dials').appendChild(box);
    }
    const input = box.querySelector('input');
    value(input, d.value);
    valueText(input, d.value, d.valueText);
    if (String(input.value) === String(d.value)) box.querySelector('.caption').textContent = d.caption;
  }

  function dictionaryRows(rows, busy) {
    const list = $('dict-rows');
    const key = JSON.stringify([rows, busy]);
    if (list.dataset.rows === key) return;  // focus stays on the row in use
    list.dataset.rows = key;
    list.className = 'rows';
    list.replaceChildren(...rows.map((r) => {
      const li = document.createElement('li');
      li.className = 'entry';
      const text = document.createElement('div');
      text.setAttribute('role', 'group');
      text.setAttribute('aria-label', r.spokenLabel);
      text.innerHTML = '<div aria-hidden="true"></div><div class="footnote secondary" aria-hidden="true"></div>';
      text.children[0].textContent = r.name;
      text.children[1].textContent = r.sizeLine;
      const remove = document.createElement('button');
      remove.type = 'button';
      remove.textContent = 'Remove';
      remove.setAttribute('aria-label', r.removeLabel);
      remove.disabled = busy;
      remove.addEventListener('click', () => act({ action: 'dictRemove', value: r.id }));
      li.append(text, remove);
      return li;
    }));
  }

  function render(s) {
    window.pvState = s;
    document.title = s.title;
    $('title').textContent = s.title;
    $('settings-problem').hidden = !s.settingsProblem;
    if ($('settings-problem').textContent !== (s.settingsProblem || '')) $('settings-problem').textContent = s.settingsProblem || '';
    options($('language'), s.voice.languages.map((l) => [l.code, l.name]));
    value($('language'), s.voice.language);
    options($('voice'), s.voice.voices.map((v, i) => [String(i), v]));
    value($('voice'), String(s.voice.index));
    s.dials.forEach(dial);
    // Reset disables itself: the focus moves on to the first setting it
    // reset rather than falling to the page.
    const onReset = document.activeElement === $('reset');
    $('reset').disabled = !s.isCustomised;
    if (onReset && $('reset').disabled) {
      const first = $('dials').querySelector('input');
      if (first) first.focus();
    }

    const p = s.preview;
    value($('rate'), p.rate);
    valueText($('rate'), p.rate, p.rateValue);
    if (String($('rate').value) === String(p.rate)) $('rate-caption').textContent = p.rateCaption;
    value($('text'), p.text);
    $('text').setAttribute('lang', s.voice.lang);
    $('preview').disabled = !p.canPreview;
    $('preview-status').hidden = !p.status;
    $('preview-status').textContent = p.status;
    if (audioSeen === null) audioSeen = p.audio;
    if (p.audio !== audioSeen) {
      audioSeen = p.audio;
      pv.play('/api/audio', (message) => act({ action: 'playbackError', value: message }), () => {
        if (pressedAt !== null) window.pvFigures.previewToPlayback = performance.now() - pressedAt;
        window.pvFigures.playing = (window.pvFigures.playing || 0) + 1;
      });
    }

    const d = s.dictionary;
    value($('dict-enabled'), d.enabled);
    value($('dict-source'), d.source);
    $('dict-custom').hidden = d.source !== 'custom';
    value($('dict-link'), d.customLink);
    $('dict-use').disabled = !d.canUseLink;
    $('dict-downloaded').hidden = d.downloaded.length === 0;
    dictionaryRows(d.downloaded, d.isBusy);
    value($('dict-auto'), d.autoUpdate);
    $('dict-frequency-row').hidden = !d.autoUpdate;
    value($('dict-frequency'), d.frequency);
    $('dict-update').disabled = d.isBusy;
    $('dict-cancel').hidden = !d.isBusy;
    $('dict-entries').href = pv.q('/editor', '&language=' + encodeURIComponent(s.voice.language) + '&voice=' + s.voice.index);
    $('dict-installed').textContent = d.installedDescription;
    $('dict-status').hidden = d.statusLine === null;
    $('dict-status').textContent = d.statusLine || '';

    const o = s.options;
    $('rate-row').hidden = o.sampleRates.length === 0;
    options($('sample-rate'), o.sampleRates.map((r) => [String(r.value), r.label]));
    value($('sample-rate'), String(o.sampleRate));
    $('tone-group').hidden = !o.toneShown;
    value($('tone'), o.tone);
    $('treble-dial').hidden = !o.trebleShown;
    value($('treble'), o.treble);
    valueText($('treble'), o.treble, o.trebleValue);
    if (String($('treble').value) === String(o.treble)) $('treble-caption').textContent = o.trebleCaption;
    $('mellow-row').hidden = !o.mellowShown;
    value($('mellow'), o.mellow);
    $('shorten-row').hidden = !o.shortenShown;
    value($('shorten'), o.shortenPauses);
    value($('reader-pauses'), o.voiceOverPauses);
    value($('phrase'), o.phrasePrediction);
    value($('tags'), o.voiceTags);
    $('engine').textContent = s.build.engine;
    $('not-shared').hidden = !s.build.notShared;
    if (window.pvFigures.firstDrawn === undefined) window.pvFigures.firstDrawn = performance.now();
  }

  const on = (id, event, f) => $(id).addEventListener(event, f);
  on('language', 'change', (e) => act({ action: 'language', value: e.target.value }));
  on('voice', 'change', (e) => act({ action: 'voice', value: Number(e.target.value) }));
  on('reset', 'click', () => act({ action: 'reset' }));
  on('rate', 'input', (e) => act({ action: 'previewRate', value: Number(e.target.value) }));
  on('text', 'input', (e) => act({ action: 'text', value: e.target.value }));
  on('preview', 'click', () => { pressedAt = performance.now(); act({ action: 'preview' }); });
  on('dict-enabled', 'change', (e) => act({ action: 'dictEnabled', value: e.target.checked }));
  on('dict-source', 'change', (e) => act({ action: 'dictSource', value: e.target.value }));
  on('dict-link', 'input', (e) => act({ action: 'dictCustomLink', value: e.target.value }));
  on('dict-link', 'keydown', (e) => { if (e.key === 'Enter') { e.preventDefault(); act({ action: 'dictUseLink', value: e.target.value }); } });
  on('dict-use', 'click', () => act({ action: 'dictUseLink', value: $('dict-link').value }));
  on('dict-auto', 'change', (e) => act({ action: 'dictAutoUpdate', value: e.target.checked }));
  on('dict-frequency', 'change', (e) => act({ action: 'dictFrequency', value: e.target.value }));
  on('dict-update', 'click', () => act({ action: 'updateNow' }));
  on('dict-cancel', 'click', () => act({ action: 'dictCancel' }));
  on('sample-rate', 'change', (e) => act({ action: 'sampleRate', value: Number(e.target.value) }));
  on('tone', 'change', (e) => act({ action: 'tone', value: e.target.value }));
  on('treble', 'change', (e) => act({ action: 'treble', value: Number(e.target.value) }));
  on('mellow', 'change', (e) => act({ action: 'mellow', value: e.target.checked }));
  on('shorten', 'change', (e) => act({ action: 'shortenPauses', value: e.target.value }));
  on('reader-pauses', 'change', (e) => act({ action: 'voiceOverPauses', value: e.target.value }));
  on('phrase', 'change', (e) => act({ action: 'phrasePrediction', value: e.target.checked }));
  on('tags', 'change', (e) => act({ action: 'voiceTags', value: e.target.checked }));
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') act({ action: 'active' });
  });

  pv.state('/api').then(({ state, after }) => {
    render(state);
    pv.events(after, { settings: render });
  }).catch((e) => pv.announce(String(e.message || e)));
})();
