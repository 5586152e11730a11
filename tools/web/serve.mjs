// Usage: serve.mjs FOLDER [--lan] [--port N]
import os from 'node:os';
import { parseArgs } from 'node:util';

import { serve } from './server.mjs';

try {
    const options = { lan: { type: 'boolean' }, port: { type: 'string' } };
    const { values, positionals } = parseArgs({ options, allowPositionals: true });
    const server = await serve(positionals[0], values.lan ? '0.0.0.0' : '127.0.0.1', Number(values.port ?? 8080));

    const isServed = ({ family, internal }) => family === 'IPv4' && (internal || values.lan);
    for (const { address } of Object.values(os.networkInterfaces()).flat().filter(isServed)) {
        console.log(`Telvaro is at http://${address}:${server.address().port}/`);
    }
    if (values.lan) console.log('A phone can play from here; to install it and play offline, host the folder on HTTPS.');
    console.log(`Serving ${positionals[0]} until Ctrl+C.`);
} catch (error) {
    console.error(`Cannot serve the site: ${error.message}`);
    process.exitCode = 1;
}
