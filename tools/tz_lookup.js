// Reads "latitude longitude" lines (degrees, east positive) on standard input
// and writes the IANA time-zone name of each point, one a line.
// Run with NODE_PATH pointing at the installed @photostructure/tz-lookup.
'use strict';
const tzlookup = require('@photostructure/tz-lookup');
const lines = require('fs').readFileSync(0, 'utf8').split('\n');
const out = [];
for (const line of lines) {
  if (!line) continue;
  const [lat, lon] = line.split(' ').map(Number);
  out.push(tzlookup(lat, lon));
}
process.stdout.write(out.join('\n') + '\n');
