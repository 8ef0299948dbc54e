// The browser's DOMParser for the app's Xml service. A parsed document goes
// to the C++ side serialised: \x01 name opens an element, \x02 name \x03
// value is an attribute, \x04 text is a text child, \x05 closes the element
// (WebXml::Decode reads it). XML cannot carry these characters, so they are
// safe separators. Comments, processing instructions and whitespace-only
// text are left out.
let lastError = '';

function parseError(doc) {
  const bad =
    doc.getElementsByTagNameNS('http://www.w3.org/1999/xhtml', 'parsererror')[0] ||
    doc.getElementsByTagNameNS('http://www.mozilla.org/newlayout/xml/parsererror.xml', 'parsererror')[0];
  if (!bad && doc.documentElement) return null;
  const msg = bad ? (bad.querySelector('div') || bad).textContent : 'no document element';
  return (msg || 'malformed XML').trim().split('\n')[0];
}

export const xml = Object.freeze({
  // The reason the last parse failed.
  get error() {
    return lastError;
  },
  // The serialised tree, or null on text that is not well-formed.
  parse(text) {
    lastError = '';
    let doc;
    try {
      doc = new DOMParser().parseFromString(text, 'application/xml');
    } catch (e) {
      lastError = e.message;
      return null;
    }
    const bad = parseError(doc);
    if (bad !== null) {
      lastError = bad;
      return null;
    }
    const out = [];
    const walk = (el) => {
      out.push('\x01', el.nodeName);
      for (const a of el.attributes) out.push('\x02', a.name, '\x03', a.value);
      for (let n = el.firstChild; n; n = n.nextSibling) {
        if (n.nodeType === Node.ELEMENT_NODE) walk(n);
        else if (n.nodeType === Node.CDATA_SECTION_NODE) out.push('\x04', n.data);
        else if (n.nodeType === Node.TEXT_NODE && /[^ \t\r\n]/.test(n.data)) out.push('\x04', n.data);
      }
      out.push('\x05');
    };
    walk(doc.documentElement);
    return out.join('');
  },
});
