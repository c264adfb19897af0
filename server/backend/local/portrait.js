// Draws the profile picture of a test account: a figure on a coloured ground, as PNG.
'use strict';

const zlib = require('node:zlib');

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const RGB_8_BIT = [8, 2, 0, 0, 0];

function uint32(value) {
  const bytes = Buffer.alloc(4);
  bytes.writeUInt32BE(value);
  return bytes;
}

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type), data]);
  return Buffer.concat([uint32(data.length), body, uint32(zlib.crc32(body))]);
}

/** `colour` is [red, green, blue]. */
function portrait(colour, size) {
  const insideDisc = (x, y, centreY, radius) => radius * size - Math.hypot(x - size / 2, y - centreY * size);
  const rows = [];
  for (let y = 0; y < size; y++) {
    rows.push(0); // No filter on this row.
    for (let x = 0; x < size; x++) {
      const headOrShoulders = Math.max(insideDisc(x, y, 0.38, 0.19), insideDisc(x, y, 1, 0.38));
      const white = Math.min(Math.max(headOrShoulders, 0), 1) * 0.9;
      rows.push(...colour.map((channel) => Math.round(channel + (255 - channel) * white)));
    }
  }
  return Buffer.concat([
    SIGNATURE,
    chunk('IHDR', Buffer.concat([uint32(size), uint32(size), Buffer.from(RGB_8_BIT)])),
    chunk('IDAT', zlib.deflateSync(Buffer.from(rows))),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

module.exports = { portrait };
