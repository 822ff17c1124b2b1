// The page's service worker: it keeps the page's files, so that the page starts without a network
// once it has been opened, and can be installed. The build writes the file list and the version,
// which changes with any file: a new version is fetched whole beside the old one, and takes over
// once no tab shows the old one any more.
"use strict";

const VERSION = "quillabee-@QB_PAGE_VERSION@";
// The files the page asks for as they are, and those it asks for gzip-compressed where the
// browser can unpack them (NAME.gz).
const PLAIN = @QB_PAGE_PLAIN@;
const PACKED = @QB_PAGE_PACKED@;

self.addEventListener("install", (event) => {
  const packed = self.DecompressionStream ? PACKED.map((name) => name + ".gz") : PACKED;
  event.waitUntil(caches.open(VERSION).then((cache) => cache.addAll(PLAIN.concat(packed))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys().then((names) =>
      Promise.all(names.filter((n) => n.startsWith("quillabee-") && n !== VERSION).map((n) => caches.delete(n)))
    )
  );
});

// The kept file when there is one (the page's parameters do not matter), else the network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches
      .open(VERSION)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((kept) => kept || fetch(event.request))
  );
});
