// Bad settings and failed loads recover on a phone: a stored language that
// is none of the app's, a language pack that is missing, empty or without
// languages, a resource index of the wrong shape, a download that fails or
// stalls, and a stored value with a NUL byte. Each ends on a readable screen
// or message with a working way on, and no uncaught error.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { BASE_URL, PHONE, openApp, openContext, serveVariant, siteBuild, waitScene, withPage } from './lib.mjs';

const { files } = siteBuild();

// The uncaught errors of a page (console messages of failed downloads are
// the browser's own and expected here).
function watchUncaught(page) {
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  return errors;
}

async function withContext(name, body) {
  const ctx = await openContext(PHONE);
  try {
    await withPage(ctx, name, (page) => body(page));
  } finally {
    await ctx.close();
  }
}

const loadingStatus = (page) => page.locator('#loading .loading-status').innerText();

test('a stored language that is none of the app\'s shows English and is repaired', async () => {
  await withContext('fault-language', async (page) => {
    const errors = watchUncaught(page);
    await openApp(page);
    for (const stored of ['s:Klingon', 's:', 's:english', 's:English ', 'i:7']) {
      await page.evaluate((v) => localStorage.setItem('cubetutor.CurrentLanguage', v), stored);
      await page.reload();
      await openApp(page);
      assert.equal(await page.locator('[data-name="txt_CaptureCube"]').innerText(), 'Solve my cube', stored);
      assert.equal(await page.evaluate(() => localStorage.getItem('cubetutor.CurrentLanguage')), 's:English', stored);
      const log = await page.evaluate(() => window.cubeApp.log());
      assert.ok(log.some((l) => /^The stored language .* is not one of the app's; English is used$/.test(l)), stored);
    }
    assert.deepStrictEqual(errors, []);
  });
});

test('a stored value with a NUL byte costs only that value', async () => {
  await withContext('fault-nul', async (page) => {
    const errors = watchUncaught(page);
    await page.goto(BASE_URL);
    await page.evaluate(() => {
      localStorage.setItem('cubetutor.CaptureDraft', 's:1;\u0000broken');
      localStorage.setItem('cubetutor.AAA', 's:before\u0000after');
      localStorage.setItem('cubetutor.CurrentLanguage', 's:Spanish');
      localStorage.setItem('cubetutor.CaptureCubeTutored', 'i:1');
    });
    await openApp(page);
    assert.equal(await page.locator('[data-name="txt_CaptureCube"]').innerText(), 'Resolver mi cubo');
    const log = await page.evaluate(() => window.cubeApp.log());
    for (const key of ['CaptureDraft', 'AAA']) assert.ok(log.includes(`Stored preference ignored (a NUL byte): ${key}`), key);
    // The other values were read: no tutorial on the capture screen.
    await page.locator('[data-name="btn_CaptureCube"]').tap();
    await waitScene(page, 'GetCubeV2');
    await page.waitForTimeout(300);
    assert.ok(!(await page.isVisible('[data-name="Tutorial"]:not([data-hidden])')));
    assert.deepStrictEqual(errors, []);
  });
});

// A pack that cannot be used: the menu shows a message in English over it,
// and Try again starts the app anew.
for (const [fault, edit] of [
  ['missing', (file) => fs.rmSync(file)],
  ['empty', (file) => fs.writeFileSync(file, '')],
  ['without languages', (file) => fs.writeFileSync(file, '<LanguagePack></LanguagePack>')],
]) {
  test(`a language pack that is ${fault} shows a message with Try again`, async () => {
    const server = await serveVariant((assets) => edit(path.join(assets, 'LanguagePackAll.xml')));
    try {
      await withContext(`fault-pack-${fault.replace(/ /g, '-')}`, async (page) => {
        const errors = watchUncaught(page);
        await openApp(page, server.url);
        await page.waitForSelector('[data-name="LanguageFailure"]:not([data-hidden])');
        assert.match(await page.locator('[data-name="txt_LanguageFailure"]').innerText(), /could not be loaded/);
        await Promise.all([page.waitForEvent('load'), page.locator('[data-name="btn_TryAgain"]').tap()]);
        await page.waitForFunction(() => window.cubeApp && window.cubeApp.scene() === 'MainMenu', null, { timeout: 20000 });
        await page.waitForSelector('[data-name="LanguageFailure"]:not([data-hidden])');
        assert.deepStrictEqual(errors, []);
      });
    } finally {
      await server.stop();
    }
  });
}

// A download that goes wrong: the loading screen says so (no progress over
// the message), and Try again loads the app once the fault has passed.
async function expectLoadFailure(page, fault, message) {
  const errors = watchUncaught(page);
  await page.goto(BASE_URL);
  await page.waitForSelector('#loading .loading-retry:not([hidden])', { timeout: 30000 });
  assert.match(await loadingStatus(page), message, fault);
  await page.waitForTimeout(1000);
  assert.match(await loadingStatus(page), message, `${fault}: the message stays`);
  await page.unrouteAll({ behavior: 'ignoreErrors' });
  await Promise.all([page.waitForEvent('load'), page.locator('#loading .loading-retry').tap()]);
  await page.waitForFunction(() => window.cubeApp && window.cubeApp.scene() === 'MainMenu', null, { timeout: 20000 });
  await page.waitForSelector('#loading', { state: 'hidden' });
  assert.deepStrictEqual(errors, [], fault);
}

for (const [fault, body] of [['{}', '{}'], ['null', 'null'], ['a list', '[]'], ['files outside the bundle', '{"files":{"LanguagePackAll":{"offset":999999999,"size":10,"ext":".xml","type":"text/xml"}},"folders":{}}']]) {
  test(`a resource index of the wrong shape (${fault}) is refused with Try again`, async () => {
    await withContext('fault-index', async (page) => {
      await page.route(`**/${files.resourceIndex.path}`, (route) => route.fulfill({ status: 200, contentType: 'application/json', body }));
      await expectLoadFailure(page, fault, /^Could not load the app \(the resource index is damaged: .*\)\.$/);
    });
  });
}

test('a download that fails keeps its message and Try again recovers', async () => {
  await withContext('fault-download', async (page) => {
    await page.route(`**/${files.appWasm.path}`, (route) => route.fulfill({ status: 404, body: 'not here' }));
    await expectLoadFailure(page, 'wasm 404', /^Could not load the app \(.*HTTP 404\)\.$/);
  });
});

test('a download that stalls ends after 15 s without data, and Try again recovers', async () => {
  await withContext('fault-stall', async (page) => {
    // The bundle's request is taken and never answered.
    await page.route(`**/${files.resources.path}`, () => {});
    const started = Date.now();
    await expectLoadFailure(page, 'stalled bundle', /^Could not load the app \(.*the download stalled\)\.$/);
    assert.ok(Date.now() - started >= 14000, 'not before the stall timeout');
  });
});
