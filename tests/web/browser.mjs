// The browser of the tests: Debian's chromium from PATH (never a downloaded one), headless, with a
// fresh profile each time, and pages at phone sizes with touch.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const PHONES = {
  small: { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  large: { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
};

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // next name
    }
  }
  throw new Error('no chromium on PATH (the set-up installs Debian\'s chromium)');
}

// `extra`: more chromium switches (a browser without WebGL).
export async function launch(extra = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zs-chromium-'));
  // The game draws through WebGL: with no GPU, chromium gives it on the processor (SwiftShader),
  // which it now wants asked for by name.
  const args = ['--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    ...extra,
    '--disable-renderer-backgrounding', '--disable-background-timer-throttling'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args,
    userDataDir: profile });
  browser.profile = profile;
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page at a phone's size whose console lines are kept (for failures) and whose game has started.
// `prepare(page)`, when given, runs before the page is loaded (to change what the page finds).
export async function openGame(browser, url, phone, prepare) {
  const page = await browser.newPage();
  page.logs = [];
  page.on('console', (m) => page.logs.push(m.text()));
  page.on('pageerror', (e) => page.logs.push('page error: ' + e.message));
  await page.emulate({ viewport: phone, userAgent: await browser.userAgent() });
  // A loaded two-core machine may take a while for the first load of the game's files.
  page.setDefaultNavigationTimeout(120000);
  if (prepare) await prepare(page);
  await page.goto(url, { waitUntil: 'load' });
  return page;
}
