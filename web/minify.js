// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shrinks the program's script (Emscripten's and Qt's code, with its
// whitespace gone but every name whole) with terser, in place: a school
// server that compresses nothing sends it as it is, and a fifth of the
// page's bytes was names.   node minify.js FILE
'use strict';
const fs = require('fs');
const { minify } = require('terser'); // Debian: node-terser, under NODE_PATH=/usr/share/nodejs

const file = process.argv[2];
// Names at the top stay (the page calls createQtAppInstance), and so does
// every property: the program's imports and exports are looked up by name.
minify(fs.readFileSync(file, 'utf8'), { compress: true, mangle: true, toplevel: false })
  .then((result) => fs.writeFileSync(file, result.code))
  .catch((error) => {
    console.error(`minify: ${file}: ${error.message}`);
    process.exit(1);
  });
