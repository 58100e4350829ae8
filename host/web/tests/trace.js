// The headless player turns a script into plain gestures, which a Phone repeats.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { inProject } from './paths.js';

export const SEED = 1;

// Each gesture is a command and its words, such as ['press', '640', '360'].
export function traceOf(script) {
  const folder = mkdtempSync(join(tmpdir(), 'tarrow-'));
  const [scriptFile, traceFile] = [join(folder, 'script'), join(folder, 'trace')];
  try {
    writeFileSync(scriptFile, script);
    const options = ['--seed', `${SEED}`, '--no-ads', '--trace', traceFile];
    execFileSync(inProject('build/tarrow-play'), [...options, scriptFile]);
    return readFileSync(traceFile, 'utf8')
      .split('\n')
      .filter((line) => line && !line.startsWith('#'))
      .map((line) => line.split(' '));
  } finally {
    rmSync(folder, { recursive: true });
  }
}

export const traceOfRoom = (room) =>
  traceOf(readFileSync(inProject(`tests/scripts/${room}.play`), 'utf8'));
