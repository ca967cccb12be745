// What both pages share: the token, the calls to the server, the event
// stream and the announcements.
const pv = (() => {
  const token = new URLSearchParams(location.search).get('token') || '';
  const q = (path, extra) => path + '?token=' + encodeURIComponent(token) + (extra || '');
  const $ = (id) => document.getElementById(id);
  let live = 0;
  // Two regions in turn, so that the same text twice is still spoken.
  function announce(text, lang) {
    if (!text) return;
    const regions = [$('live-a'), $('live-b')];
    const region = regions[live];
    live = 1 - live;
    regions[live].textContent = '';
    if (lang) region.setAttribute('lang', lang); else region.removeAttribute('lang');
    region.textContent = text;
    window.pvAnnounced = (window.pvAnnounced || []).concat([{ text, lang: lang || '' }]);
  }
  async function state(base) {
    const r = await fetch(q(base + '/state'));
    if (!r.ok) throw new Error((await r.json()).error);
    return { state: await r.json(), after: r.headers.get('X-Event-Sequence') || '0' };
  }
  // Actions go one at a time, in the order the user made them; what they
  // change comes back as events, in the server's order. An action the
  // server refuses is told to the user (by onRefused, else announced),
  // never only to the console.
  let queue = Promise.resolve();
  let refused = null;
  function act(base, action) {
    const send = async () => {
      let r, body;
      try {
        r = await fetch(q(base + '/action'), {
          method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(action),
        });
        body = await r.json();
      } catch (e) {
        body = { error: 'The settings program did not answer: ' + String(e.message || e) };
      }
      if (!r || !r.ok) {
        if (refused) refused(body.error, action); else announce(body.error);
        return null;
      }
      return body;
    };
    queue = queue.then(send, send);
    return queue;
  }
  function onRefused(f) { refused = f; }
  function events(after, handlers) {
    const source = new EventSource(q('/api/events', '&after=' + after));
    for (const [name, f] of Object.entries(handlers))
      source.addEventListener(name, (e) => f(JSON.parse(e.data)));
    source.addEventListener('announce', (e) => { const a = JSON.parse(e.data); announce(a.text, a.lang); });
    return source;
  }
  // Plays WAV bytes from the server; a failure gives the browser's message.
  let player = null;
  async function play(path, onError, onStart, extra) {
    try {
      const r = await fetch(q(path, extra));
      if (!r.ok) throw new Error((await r.json()).error);
      const url = URL.createObjectURL(await r.blob());
      if (player) { player.pause(); URL.revokeObjectURL(player.src); }
      player = new Audio(url);
      player.addEventListener('playing', () => { if (onStart) onStart(); }, { once: true });
      await player.play();
    } catch (e) {
      onError(e && e.message ? e.message : String(e));
    }
  }
  // Sets a control's value unless the user is on it: text being typed and
  // a slider being moved are the user's until they leave them (keys at
  // auto-repeat speed outrun the server's answers, and an older answer
  // would move the slider back). The last value the server sent is put in
  // when they leave.
  function value(el, v) {
    if (document.activeElement === el && (el.tagName === 'TEXTAREA' || ['text', 'search', 'range'].includes(el.type))) {
      el.pvLater = v;
      if (!el.pvLeaving) {
        el.pvLeaving = true;
        el.addEventListener('blur', () => { if ('pvLater' in el) value(el, el.pvLater); });
      }
      return;
    }
    delete el.pvLater;
    if (el.type === 'checkbox') el.checked = !!v; else if (String(el.value) !== String(v)) el.value = v;
  }
  // A slider's spoken value, from the server's answer for the value it
  // shows: an older answer while the user moves it says nothing.
  function valueText(el, v, text) {
    if (String(el.value) === String(v)) el.setAttribute('aria-valuetext', text);
  }
  function options(select, rows) {
    const key = JSON.stringify(rows);
    if (select.dataset.rows === key) return;
    select.dataset.rows = key;
    select.replaceChildren(...rows.map(([v, label]) => { const o = document.createElement('option'); o.value = v; o.textContent = label; return o; }));
  }
  return { token, q, $, announce, state, act, onRefused, events, play, value, valueText, options };
})();
