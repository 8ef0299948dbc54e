// Pictures drawn from shared SVG symbols look as the picture files do: a
// picture of each kind (a move's block and border as the algorithm pages
// show them, a panel with text and reused groups) is drawn once by the app
// and once as an <img> of its file, and the two are compared pixel by pixel.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { PHONE, hasMenu, openApp, openContext, press, waitScene, withPage } from './lib.mjs';

// Mean difference per colour channel (0..255) between two PNG screenshots
// of the same size, worked out by the page.
const difference = (page, a, b) =>
  page.evaluate(
    async ([pa, pb]) => {
      const load = (b64) =>
        new Promise((resolve, reject) => {
          const img = new Image();
          img.onload = () => resolve(img);
          img.onerror = reject;
          img.src = `data:image/png;base64,${b64}`;
        });
      const [ia, ib] = await Promise.all([load(pa), load(pb)]);
      const pixels = (img) => {
        const c = document.createElement('canvas');
        c.width = img.width;
        c.height = img.height;
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        return g.getImageData(0, 0, c.width, c.height).data;
      };
      const da = pixels(ia);
      const db = pixels(ib);
      if (da.length !== db.length) return 255;
      let sum = 0;
      for (let i = 0; i < da.length; i++) if (i % 4 !== 3) sum += Math.abs(da[i] - db[i]);
      return sum / ((da.length / 4) * 3);
    },
    [a.toString('base64'), b.toString('base64')],
  );

test('inline pictures match their files', async (t) => {
  const ctx = await openContext(PHONE);
  try {
    await withPage(ctx, 'pictures-match', async (page) => {
      await openApp(page);
      if (!(await hasMenu(page))) return t.skip('no main menu in this build yet');
      await press(page, PHONE, '#ui button[data-name="btn_Algorithm"]');
      await waitScene(page, 'Algorithms');
      if (await page.isVisible('#ad-interstitial')) await press(page, PHONE, '#ad-interstitial-close');
      // A panel picture (text, reused groups) too, shown through the page's
      // presenter as the app shows any picture.
      const panel = await page.evaluate(() => {
        const path = Object.keys(window.CubeHost.resources.folder('Images/Panels')).length
          ? `Images/Panels/${window.CubeHost.resources.folder('Images/Panels')[0]}`
          : '';
        if (!path) return '';
        window.CubeHost.ui.create(999999, 0, 0, 4, 'TestPanel');
        window.CubeHost.ui.image(999999, path, 1);
        return path;
      });
      // One shown picture of each kind: a panel, a move's block, a move's border.
      const kinds = await page.evaluate(() => {
        const shown = [...document.querySelectorAll('#ui svg.ui-image[data-texture]')].filter(
          (p) => !p.closest('[data-hidden]') && p.getBoundingClientRect().width > 20,
        );
        const kind = (path) => (path.includes('/Panels/') ? 'panel' : /\/([^/]+)\/\1$/.test(path) ? 'border' : 'block');
        const out = {};
        for (const p of shown) out[kind(p.dataset.texture)] ||= p.dataset.texture;
        return out;
      });
      assert.ok(kinds.block && kinds.border && (kinds.panel || !panel), `pictures shown: ${JSON.stringify(kinds)}`);
      for (const [kind, texture] of Object.entries(kinds)) {
        // The app's picture and an <img> of its file, side by side at the
        // same size on the same ground.
        const size = await page.evaluate((path) => {
          const pic = [...document.querySelectorAll('#ui svg.ui-image')].find((p) => p.dataset.texture === path);
          // Both at the same whole-pixel size that fits the phone's width twice.
          const box = pic.getBoundingClientRect();
          const width = Math.round(Math.min(box.width, 180));
          const r = { width, height: Math.round((width * box.height) / box.width) };
          const board = document.createElement('div');
          board.id = 'picture-board';
          board.style.cssText = 'position:fixed;left:0;top:0;z-index:99999;display:flex;gap:8px;padding:8px;background:#141a24';
          const inline = pic.cloneNode(true);
          const file = document.createElement('img');
          file.src = window.CubeHost.resources.url(path);
          for (const el of [inline, file]) {
            el.style.cssText = `display:block;width:${r.width}px;height:${r.height}px;opacity:1`;
            board.appendChild(el);
          }
          document.body.appendChild(board);
          return { width: r.width, height: r.height };
        }, texture);
        await page.waitForFunction(() => document.querySelector('#picture-board img').complete);
        const shot = (x) => page.screenshot({ clip: { x, y: 8, width: size.width, height: size.height } });
        const inline = await shot(8);
        const file = await shot(16 + size.width);
        const d = await difference(page, inline, file);
        assert.ok(d < 0.5, `${kind} ${texture}: mean difference ${d.toFixed(2)} per channel`);
        await page.evaluate(() => document.getElementById('picture-board').remove());
      }
    });
  } finally {
    await ctx.close();
  }
});
