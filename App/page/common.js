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
  // change comes back as events, in the server's order.
  let queue = Promise.resolve();
  function act(base, action) {
    const send = async () => {
      const r = await fetch(q(base + '/action'), {
        method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(action),
      });
      const body = await r.json();
      if (!r.ok) { console.warn(body.error); return null; }
      return body;
    };
    queue = queue.then(send, send);
    return queue;
  }
  function events(after, handlers) {
    const source = new EventSource(q('/api/events', '&after=' + after));
    for (const [name, f] of Object.entries(handlers))
      source.addEventListener(name, (e) => f(JSON.parse(e.data)));
    source.addEventListener('announce', (e) => { const a = JSON.parse(e.data); announce(a.text, a.lang); });
    return source;
  }
  // Plays WAV bytes from the server; a failure gives the browser's message.
  let player = null;
  async function play(path, onError, onStart) {
    try {
      const r = await fetch(q(path));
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
  // Sets a control's value unless the user is on it.
  function value(el, v) {
    // Text the user is typing is theirs until they leave the field.
    if (document.activeElement === el && (el.tagName === 'TEXTAREA' || ['text', 'search'].includes(el.type))) return;
    if (el.type === 'checkbox') el.checked = !!v; else if (String(el.value) !== String(v)) el.value = v;
  }
  function options(select, rows) {
    const key = JSON.stringify(rows);
    if (select.dataset.rows === key) return;
    select.dataset.rows = key;
    select.replaceChildren(...rows.map(([v, label]) => { const o = document.createElement('option'); o.value = v; o.textContent = label; return o; }));
  }
  return { token, q, $, announce, state, act, events, play, value, options };
})();
