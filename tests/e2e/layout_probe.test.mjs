// The layout check's probe on pages made to show each fault once (and the
// same page without it): it names the element and its rectangle for each,
// and nothing on a page that holds. Also the PNG reader and the drawn box
// that measure the 3D cube.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import zlib from 'node:zlib';
import { openContext } from './lib.mjs';
import { decodePng, drawnBox, layoutProbe } from './layout_probe.mjs';

// A page shaped like the app's: #ui with the screen, #ad-banner below.
function page(screen, { banner = true, style = '' } = {}) {
  return `<!doctype html><html><head><style>
    body { margin: 0; font: 16px/1.3 sans-serif; }
    #ui { position: fixed; inset: 0 0 50px 0; }
    #ad-banner { position: fixed; left: 0; right: 0; bottom: 0; height: 50px; background: #222; }
    button { width: 60px; height: 48px; padding: 0; border: 0; font: inherit; }
    .ui-text { margin: 0; }
    ${style}
  </style></head><body>
  <div id="ui">${screen}</div>
  <aside id="ad-banner" ${banner ? '' : 'hidden'}></aside>
  <section id="ad-interstitial" hidden></section>
  <canvas id="scene3d" style="visibility: hidden"></canvas>
  </body></html>`;
}

// Each case: a page with one fault, the words every issue must hold, and
// the page mended (no issue at all).
const CASES = [
  {
    name: 'two buttons on each other',
    bad: '<button data-name="btn_A" style="position:absolute;left:10px;top:10px">A</button><button data-name="btn_B" style="position:absolute;left:40px;top:20px">B</button>',
    good: '<button data-name="btn_A" style="position:absolute;left:10px;top:10px">A</button><button data-name="btn_B" style="position:absolute;left:80px;top:20px">B</button>',
    expect: [['overlap', 'btn_A', 'btn_B'], ['covered', 'btn_A', 'btn_B']],
  },
  {
    name: 'a text cut by its box',
    bad: '<div data-name="Box" style="width:80px;height:20px;overflow:hidden"><p class="ui-text" data-name="txt_Long">Several words that need lines</p></div>',
    good: '<div data-name="Box" style="width:80px;overflow:hidden"><p class="ui-text" data-name="txt_Long">Several words that need lines</p></div>',
    expect: [['clipped text', 'txt_Long']],
  },
  // (A hyphen is a place to break.)
  {
    name: 'a word broken across lines',
    bad: '<p class="ui-text" data-name="txt_Word" style="width:50px;overflow-wrap:anywhere">Compartir</p>',
    good: '<p class="ui-text" data-name="txt_Word" style="width:50px">Com-partir ok</p>',
    expect: [['breaks inside a word', 'txt_Word', 'Comp|artir']],
  },
  {
    name: 'a word broken between two runs of a text',
    bad: '<p class="ui-text" data-name="txt_Runs" style="width:64px;overflow-wrap:anywhere"><span>Whiteee</span><span>Orange</span></p>',
    good: '<p class="ui-text" data-name="txt_Runs" style="width:64px"><span>White </span><span>Orange</span></p>',
    expect: [['breaks inside a word', 'txt_Runs']],
  },
  {
    name: 'a small target',
    bad: '<button data-name="btn_Small" style="width:30px;height:30px">x</button>',
    good: '<button data-name="btn_Small" style="width:44px;height:44px">x</button>',
    expect: [['smaller than 44x44', 'btn_Small', '30x30']],
  },
  {
    name: 'a target under the banner',
    bad: '<button data-name="btn_Low" style="position:fixed;left:0;bottom:20px">x</button>',
    good: '<button data-name="btn_Low" style="position:fixed;left:0;bottom:60px">x</button>',
    expect: [['under the banner', 'btn_Low'], ['covered', 'btn_Low']],
  },
  {
    name: 'a target covered by a text',
    bad: '<button data-name="btn_Close" style="position:absolute;left:200px;top:0">x</button><p class="ui-text" data-name="txt_Title" style="position:absolute;left:0;top:10px;width:300px;text-align:right">A title that is long</p>',
    good: '<button data-name="btn_Close" style="position:absolute;left:200px;top:0">x</button><p class="ui-text" data-name="txt_Title" style="position:absolute;left:0;top:10px;width:190px;text-align:right">A title that is long</p>',
    expect: [['overlap', 'btn_Close', 'txt_Title'], ['covered', 'btn_Close', 'txt_Title']],
  },
  {
    name: 'the main action off screen',
    bad: '<div style="height:100%;overflow-y:auto"><div style="height:900px"></div><button data-name="btn_Done">Done</button></div>',
    good: '<div style="height:100%;overflow-y:auto"><div style="height:100px"></div><button data-name="btn_Done">Done</button></div>',
    main: ['btn_Done'],
    expect: [['main action off screen', 'btn_Done']],
  },
  {
    name: 'text past its button',
    bad: '<button data-name="btn_Wide"><span class="ui-text" data-name="txt_Wide" style="white-space:nowrap">Siguiente paso</span></button>',
    good: '<button data-name="btn_Wide" style="width:140px"><span class="ui-text" data-name="txt_Wide" style="white-space:nowrap">Siguiente paso</span></button>',
    expect: [['text overflows its box', 'txt_Wide']],
  },
];

describe('the layout probe', () => {
  let ctx;
  let tab;
  before(async () => {
    ctx = await openContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 1 });
    tab = ctx.pages()[0] || (await ctx.newPage());
  });
  after(async () => {
    await ctx.close();
  });

  for (const c of CASES) {
    test(c.name, async () => {
      await tab.setContent(page(c.bad));
      const bad = await tab.evaluate(layoutProbe, { mainActions: c.main || [] });
      assert.equal(bad.issues.length, c.expect.length, bad.issues.join('\n'));
      for (const words of c.expect)
        assert.ok(
          bad.issues.some((i) => words.every((w) => i.includes(w)) && /\[\d+,\d+ \d+x\d+\]/.test(i)),
          `no issue with ${words.join(', ')} and a rectangle in:\n${bad.issues.join('\n')}`,
        );
      await tab.setContent(page(c.good));
      const good = await tab.evaluate(layoutProbe, { mainActions: c.main || [] });
      assert.deepEqual(good.issues, []);
    });
  }

  test('a dialog on top is what is checked; texts for screen readers only are not', async () => {
    await tab.setContent(
      page(
        '<button data-name="btn_Behind" style="position:absolute;left:0;top:0;width:20px;height:20px">x</button>' +
          '<div class="overlay" style="position:fixed;inset:0"><button data-name="btn_Ok">OK</button>' +
          '<button data-name="btn_Icon"><span class="ui-text" style="position:absolute;width:1px;height:1px;overflow:hidden;clip-path:inset(50%);white-space:nowrap">Main menu</span></button></div>',
      ),
    );
    assert.deepEqual((await tab.evaluate(layoutProbe, {})).issues, []);
  });

  test('the drawn box of a picture: the pixels that are not the background', () => {
    // 6 x 4 RGB, background (20, 26, 36), a 2 x 2 block at (3, 1) and a
    // pixel a little off the background (within the tolerance) at (0, 0).
    const w = 6;
    const h = 4;
    const rows = [];
    for (let y = 0; y < h; y++) {
      const row = [0]; // filter: none
      for (let x = 0; x < w; x++) {
        const block = x >= 3 && x < 5 && y >= 1 && y < 3;
        const near = x === 0 && y === 0;
        row.push(...(block ? [200, 10, 10] : near ? [25, 30, 40] : [20, 26, 36]));
      }
      rows.push(...row);
    }
    const chunk = (type, body) => {
      const len = Buffer.alloc(4);
      len.writeUInt32BE(body.length);
      return Buffer.concat([len, Buffer.from(type, 'latin1'), body, Buffer.alloc(4)]);
    };
    const ihdr = Buffer.alloc(13);
    ihdr.writeUInt32BE(w, 0);
    ihdr.writeUInt32BE(h, 4);
    ihdr[8] = 8;
    ihdr[9] = 2;
    const png = Buffer.concat([
      Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
      chunk('IHDR', ihdr),
      chunk('IDAT', zlib.deflateSync(Buffer.from(rows))),
      chunk('IEND', Buffer.alloc(0)),
    ]);
    assert.equal(decodePng(png).width, 6);
    const b = drawnBox(png);
    assert.deepEqual([b.left, b.top, b.width, b.height], [3, 1, 2, 2]);
  });

  test('the drawn box of a screenshot the browser made', async () => {
    await tab.setContent('<body style="margin:0;background:rgb(20,26,36)"><div style="position:absolute;left:30px;top:20px;width:50px;height:40px;background:#f00"></div></body>');
    const b = drawnBox(await tab.screenshot({ clip: { x: 0, y: 0, width: 120, height: 100 } }));
    assert.deepEqual([b.left, b.top, b.width, b.height], [30, 20, 50, 40]);
  });
});
