// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The licences, a link away: beside the page, its licenses/ folder; in the
// page as one file, the same texts, gzipped inside it, shown on the page.
import { $ } from './state.js';
import { fileResponse } from './files.js';

export function about() {
  const held = $('quendrix-licences');
  const link = $('licences-link');
  if (!held || !link)
    return;
  link.addEventListener('click', async (e) => {
    e.preventDefault();
    const section = $('lizenzen');
    if (!section.dataset.filled) {
      const licences = await fileResponse('data:application/gzip;base64,' + held.textContent.trim());
      $('lizenzen-text').textContent = await licences.text();
      section.dataset.filled = 'yes';
    }
    section.hidden = false;
    $('lizenzen-close').focus();
  });
  $('lizenzen-close').addEventListener('click', () => {
    $('lizenzen').hidden = true;
    link.focus();
  });
}
