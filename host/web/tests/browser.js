import { execSync } from 'node:child_process';

import { chromium } from 'playwright-core';

export function launchBrowser() {
  return chromium.launch({
    executablePath: execSync('command -v chromium', { encoding: 'utf8' }).trim(),
    chromiumSandbox: process.getuid() !== 0, // it cannot run as root
    ignoreDefaultArgs: ['--disable-popup-blocking'],
  });
}
