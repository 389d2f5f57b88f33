// SPDX-FileCopyrightText: 2026 The Quendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-ins: hidden elements, one for each of the window's controls,
// lying where the control is, with its role, German name, description and
// state, as the program tells them (window/browser/webmirror.cpp); what a
// screen reader does to one is done to the control itself.
import { mirrorEl, page, setAttr } from './state.js';
import { focusState, nameFocused } from './focus.js';

// The stand-in of a control: an element of the control's role, made the
// first time the program mentions the control.
const kinds = {
  button: () => { const b = document.createElement('button'); b.type = 'button'; return b; },
  checkbox: () => roleElement('checkbox'),
  radio: () => roleElement('radio'),
  spinbutton: () => roleElement('spinbutton'),
  textbox: () => { const t = roleElement('textbox'); t.setAttribute('aria-multiline', 'true'); return t; },
  text: () => document.createElement('div'),
  group: () => roleElement('group'),
};
const pressable = ['button', 'checkbox', 'radio', 'spinbutton'];

function roleElement(role) {
  const element = document.createElement('div');
  element.setAttribute('role', role);
  return element;
}

function standIn(item) {
  let element = document.getElementById('qt-' + item.name);
  if (element && element.dataset.role !== (item.role || element.dataset.role)) {
    element.remove();
    element = null;
  }
  if (!element) {
    element = (kinds[item.role] || kinds.group)();
    element.id = 'qt-' + item.name;
    element.dataset.name = item.name;
    element.dataset.role = item.role || 'group';
    element.dataset.order = item.order;
    // Only what can be pressed listens for it: a screen reader calls
    // anything else that does "clickable".
    if (pressable.includes(item.role))
      element.addEventListener('click', (e) => {
        e.preventDefault();
        act(item.name, 'press');
      });
    element.addEventListener('keydown', (e) => {
      if (element.dataset.role === 'spinbutton' && (e.key === 'ArrowUp' || e.key === 'ArrowDown')) {
        e.preventDefault();
        act(item.name, e.key === 'ArrowUp' ? 'increase' : 'decrease');
      }
    });
    element.addEventListener('focus', () => {
      if (page.module)
        page.module.quendrixFocus(item.name);
      // Named before the canvas takes the focus back, so that a screen
      // reader moving through the page meets this control there, not the
      // one the program had the focus on before (said first, then this).
      focusState.onCanvas = false;
      nameFocused(element.id);
      page.canvas.focus({ preventScroll: true });
    });
    const parent = (item.parent && document.getElementById('qt-' + item.parent)) || mirrorEl;
    parent.appendChild(element);
  }
  return element;
}

// The stand-ins of one parent in the order a screen reader should read
// them (the program's), moved only where they are not in it yet.
export function reorder(parent) {
  const children = [...parent.children];
  const ordered = children.slice().sort((a, b) => a.dataset.order - b.dataset.order);
  if (ordered.some((child, i) => child !== children[i]))
    for (const child of ordered)
      parent.appendChild(child);
}

function act(name, action) {
  if (page.module)
    page.module.quendrixActivate(name, action);
}

export function update(item) {
  const element = standIn(item);
  element.hidden = item.hidden;
  if (item.hidden)
    return element;
  // A button and a text are named by what they hold, the rest by a label.
  if (item.role === 'text' || item.role === 'button')
    element.textContent = item.label;
  else if (item.role === 'textbox')
    element.textContent = item.value;
  if (item.role !== 'text' && item.role !== 'button')
    setAttr(element, 'aria-label', item.label);
  if (element.id === focusState.activeStandIn && item.description &&
      element.getAttribute('aria-description') !== item.description)
    focusState.describedAt = performance.now();
  setAttr(element, 'aria-description', item.description);
  setAttr(element, 'aria-checked', item.checked);
  setAttr(element, 'aria-disabled', item.disabled ? 'true' : undefined);
  // Reached through the program's focus, never by the browser's Tab.
  setAttr(element, 'tabindex', pressable.includes(item.role) || item.role === 'textbox' ? '-1' : undefined);
  if (item.role === 'spinbutton') {
    setAttr(element, 'aria-valuemin', item.min);
    setAttr(element, 'aria-valuemax', item.max);
    setAttr(element, 'aria-valuenow', item.now);
  }
  Object.assign(element.style, {
    left: item.x + 'px', top: item.y + 'px', width: item.width + 'px', height: item.height + 'px',
  });
  return element;
}
