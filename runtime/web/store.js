// What the page keeps in the browser between visits, per page address: the files the programs
// wrote on the drive and the printouts. It lives in the browser's IndexedDB, so a reload or the
// next lesson finds it; a browser that keeps nothing (a private window that refuses IndexedDB)
// still runs the suite, it only forgets at the end.
"use strict";

var QBSTORE = (function () {
  const KEY = location.pathname;
  let opened = null;

  function open() {
    if (!opened) {
      opened = new Promise((resolve, reject) => {
        if (!window.indexedDB) return reject(new Error("no IndexedDB"));
        const request = indexedDB.open("quillabee", 1);
        request.onupgradeneeded = () => request.result.createObjectStore("pages");
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
    }
    return opened;
  }

  async function call(mode, work) {
    const db = await open();
    return new Promise((resolve, reject) => {
      const tx = db.transaction("pages", mode);
      const request = work(tx.objectStore("pages"));
      tx.oncomplete = () => resolve(request.result);
      tx.onerror = () => reject(tx.error);
      tx.onabort = () => reject(tx.error);
    });
  }

  // Writes are put in a row, so that a later state never loses to an earlier one.
  let queue = Promise.resolve();
  function later(work) {
    queue = queue.then(work).catch((e) => console.warn("the page could not keep its files: " + e));
    return queue;
  }

  return {
    // { files: Map name -> bytes, jobs: [...] }; empty when nothing is kept or the store is not there.
    load: async () => {
      try {
        const kept = (await call("readonly", (s) => s.get(KEY))) || {};
        return { files: new Map(Object.entries(kept.files || {})), jobs: kept.jobs || [] };
      } catch (e) {
        console.warn("the page keeps nothing in this browser: " + e);
        return { files: new Map(), jobs: [] };
      }
    },
    save: (files, jobs) => {
      const value = { files: Object.fromEntries(files), jobs: jobs };
      return later(() => call("readwrite", (s) => s.put(value, KEY)));
    },
    clear: () => later(() => call("readwrite", (s) => s.delete(KEY))),
  };
})();
