// The page's mirror of the app for assistive technology: beside the canvas,
// one element per control of the current screen (web_backend.cpp hands the
// list over when it changed, access_mirror.hpp), with its role, name, value
// and state, lying over its control and visually transparent, so that a
// screen reader's focus box is where the control is. The elements take no
// touch (the canvas under them does); a screen reader's click on one, or its
// focus, goes to the app as its control's activation or focus, and the
// app's focus moves the page's to its element. The live region says what the
// app announces, politely; Module.vantoraSaid keeps the latest of it, for
// tests and the curious.
mergeInto(LibraryManager.library, {
  $vntAccess: {
    roles: [null, 'text', 'button', 'spinbutton', 'option', 'switch'],
    generation: 0,
    dialog: false,  // the list is a dialog's, shown over the app
    pending: [],
    shownRoles: '',
    elements: [],
    said: [],
    root: function () { return document.getElementById('vantora-access'); },
    // An element for an entry, with the handlers that name it by its place.
    make: function (role, index) {
      var element = document.createElement('div');
      if (role !== 'text') {
        element.setAttribute('role', role);
        element.tabIndex = -1;
        element.addEventListener('click', function (e) {
          e.preventDefault();
          Module._vnt_access_activate(vntAccess.generation, index);
        });
        element.addEventListener('focus', function () {
          Module._vnt_access_focus(vntAccess.generation, index);
        });
      }
      return element;
    },
    // Rows of a list stand in a listbox named by the words before them
    // (the screen's title); a dialog's question and buttons in an
    // alertdialog named by its question.
    rebuild: function (items, dialog) {
      var root = vntAccess.root();
      root.textContent = '';
      vntAccess.elements = [];
      if (dialog) {
        var box = document.createElement('div');
        box.setAttribute('role', 'alertdialog');
        box.setAttribute('aria-modal', 'true');
        box.setAttribute('aria-label', items.length > 0 ? items[0].name : '');
        root.appendChild(box);
        root = box;
      }
      var list = null, words = '';
      items.forEach(function (item, index) {
        var element = vntAccess.make(item.role, index);
        if (item.role === 'option') {
          if (!list) {
            list = document.createElement('div');
            list.setAttribute('role', 'listbox');
            list.setAttribute('aria-label', words || 'List');
            root.appendChild(list);
          }
          list.appendChild(element);
        } else {
          list = null;
          root.appendChild(element);
        }
        if (item.role === 'text') words = item.name;
        vntAccess.elements.push(element);
      });
    },
    set: function (element, name, value) {
      if (value === null) element.removeAttribute(name);
      else if (element.getAttribute(name) !== value) element.setAttribute(name, value);
    },
    // Canvas pixels to the page's CSS pixels.
    place: function (element, item) {
      var canvas = Module.canvas;
      var rect = canvas.getBoundingClientRect();
      var sx = rect.width / Math.max(canvas.width, 1), sy = rect.height / Math.max(canvas.height, 1);
      var style = element.style;
      style.left = (rect.left + item.x * sx) + 'px';
      style.top = (rect.top + item.y * sy) + 'px';
      style.width = Math.max(1, item.w * sx) + 'px';
      style.height = Math.max(1, item.h * sy) + 'px';
    },
    describe: function (element, item) {
      var set = vntAccess.set;
      vntAccess.place(element, item);
      if (item.role === 'text') {
        if (element.textContent !== item.name) element.textContent = item.name;
        return;
      }
      set(element, 'aria-label', item.name);
      set(element, 'aria-disabled', item.enabled ? null : 'true');
      set(element, 'aria-current', item.current ? 'page' : null);
      set(element, 'aria-checked', item.role === 'switch' ? String(item.checked) : null);
      var spin = item.role === 'spinbutton';
      set(element, 'aria-valuenow', spin ? String(item.value) : null);
      set(element, 'aria-valuemin', spin ? String(item.min) : null);
      set(element, 'aria-valuemax', spin ? String(item.max) : null);
      set(element, 'aria-valuetext', spin ? item.valueText : null);
    },
    // The page's focus follows the app's, unless the user is somewhere
    // else on the page.
    follow: function (items) {
      var active = document.activeElement;
      var ours = !active || active === document.body || active === Module.canvas ||
                 vntAccess.root().contains(active);
      if (!ours) return;
      items.forEach(function (item, index) {
        var element = vntAccess.elements[index];
        if (item.focused && active !== element) element.focus({preventScroll: true});
      });
    },
    show: function () {
      var items = vntAccess.pending;
      var roles = (vntAccess.dialog ? 'dialog:' : '') +
                  items.map(function (item) { return item.role; }).join(',');
      if (roles !== vntAccess.shownRoles) vntAccess.rebuild(items, vntAccess.dialog);
      vntAccess.shownRoles = roles;
      items.forEach(function (item, index) {
        vntAccess.describe(vntAccess.elements[index], item);
      });
      vntAccess.follow(items);
    },
    // What is said within one task goes to the live region as one message,
    // after the region was emptied, so that the same words said again are
    // heard again.
    flush: function () {
      var live = document.getElementById('vantora-said');
      var words = vntAccess.said.join('. ');
      vntAccess.said = [];
      if (!live || !words) return;
      live.textContent = '';
      requestAnimationFrame(function () { live.textContent = words; });
      Module.vantoraSaid.push(words);
      if (Module.vantoraSaid.length > 400) Module.vantoraSaid.splice(0, 200);
    },
  },

  vnt_access_begin__deps: ['$vntAccess'],
  vnt_access_begin: function (generation, dialog) {
    vntAccess.generation = generation;
    vntAccess.dialog = !!dialog;
    vntAccess.pending = [];
    if (!Module.vantoraSaid) Module.vantoraSaid = [];
  },
  vnt_access_item__deps: ['$vntAccess'],
  vnt_access_item: function (role, name, value, min, max, valueText, checked, enabled, current,
                             focused, x, y, w, h) {
    vntAccess.pending.push({role: vntAccess.roles[role] || 'text', name: UTF8ToString(name),
                            value: value, min: min, max: max, valueText: UTF8ToString(valueText),
                            checked: !!checked, enabled: !!enabled, current: !!current,
                            focused: !!focused, x: x, y: y, w: w, h: h});
  },
  vnt_access_end__deps: ['$vntAccess'],
  vnt_access_end: function () { if (vntAccess.root()) vntAccess.show(); },
  vnt_access_say__deps: ['$vntAccess'],
  vnt_access_say: function (text) {
    if (!Module.vantoraSaid) Module.vantoraSaid = [];
    if (vntAccess.said.length === 0) Promise.resolve().then(vntAccess.flush);
    vntAccess.said.push(UTF8ToString(text));
  },
});
