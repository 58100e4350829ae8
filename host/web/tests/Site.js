import { once } from 'node:events';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname } from 'node:path';

import { inProject } from './paths.js';

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };

// Serves build/site. `mishaps` gives, by path, what to do in place of sending a file whole.
export class Site {
  sent = new Map(); // the size of each file asked for, by path
  #server;

  static async serve(mishaps = {}) {
    const site = new Site();
    site.#server = createServer(async (request, response) => {
      const path = new URL(request.url, 'http://localhost').pathname;
      const body = await readFile(inProject(`build/site${path}`)).catch(() => null);
      if (!body) return response.writeHead(404).end();
      site.sent.set(path, body.length);
      response.setHeader('Content-Type', TYPES[extname(path)] ?? 'application/octet-stream');
      if (path in mishaps) mishaps[path](response, body);
      else response.end(body);
    });
    await once(site.#server.listen(0, '127.0.0.1'), 'listening');
    return site;
  }

  get address() {
    return `http://127.0.0.1:${this.#server.address().port}`;
  }

  close() {
    this.#server.close();
    this.#server.closeAllConnections();
  }
}
