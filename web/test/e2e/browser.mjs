// The page in Debian's chromium, headless, served from build-web/ on a free port: what every
// end-to-end test starts from.
import puppeteer from 'puppeteer-core';
import { mkdtempSync, readdirSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from '../../serve.mjs';
import { buildFolder, repository } from '../unit/loadCore.mjs';

// The desktop program whose numbers the page must give: the native build of the same tree.
export const nativeProgram = process.env.VYK_NATIVE ?? join(repository, 'build/bin/vyk');

export const screens = {
  laptop: { width: 1366, height: 768 },
  desktop: { width: 1920, height: 1080 },
  tablet: { width: 1024, height: 768, isMobile: true, hasTouch: true },
  phone: { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 },
};

export async function openBrowser() {
  const server = await serve(buildFolder, 0);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    // Root (as in CI) may not use chromium's sandbox.
    args: ['--headless=new', '--no-sandbox', '--disable-gpu'],
  });
  await browser.defaultBrowserContext().overridePermissions(origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const downloads = mkdtempSync(join(tmpdir(), 'vyk-downloads-'));
  return {
    origin,
    browser,
    downloads,
    // A new tab on `address` (below the origin), ready when the page says so.
    async open(address, screen = screens.laptop) {
      const page = await browser.newPage();
      page.on('pageerror', (failure) => console.error('page error:', failure.message));
      await page.setViewport(screen);
      const session = await page.createCDPSession();
      await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
      await page.goto(`${origin}/${address}`);
      await page.waitForSelector('body[data-ready=true]');
      return page;
    },
    // The bytes of the file the page downloaded last under `name`, once it is complete.
    async downloaded(name) {
      // Long enough for a loaded machine: the browser writes the file in its own time.
      for (let tries = 0; tries < 600; ++tries) {
        if (readdirSync(downloads).includes(name)) return readFileSync(join(downloads, name));
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      throw new Error(`no download ${name}`);
    },
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// Clicks the experiment's Start and waits until the run is over.
export async function runToEnd(page) {
  await page.click('button.go');
  await page.waitForFunction(() => !document.querySelector('button.go.running'));
}

// The text of the message box on screen, closed with its first button.
export async function answerMessage(page) {
  await page.waitForSelector('#message:not([hidden])');
  const shown = await page.$eval('#message-text', (e) => e.textContent);
  await page.click('#message-buttons button');
  return shown;
}

// Every control that a user can reach: inside the viewport's width, and on screen once scrolled to.
export async function controlsOutsideViewport(page) {
  return page.evaluate(() => {
    const outside = [];
    for (const control of document.querySelectorAll('button, input, a, select, [tabindex]:not([tabindex="-1"])')) {
      if (control.closest('[hidden]') || control.offsetParent === null) continue;
      control.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      const box = control.getBoundingClientRect();
      if (box.left < 0 || box.right > innerWidth + 0.5 || box.top < 0 || box.bottom > innerHeight + 0.5)
        outside.push(`${control.tagName} "${control.textContent || control.getAttribute('aria-label') || control.id}"`);
    }
    return outside;
  });
}
