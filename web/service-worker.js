// Keeps the page playable without network: every file of the page goes into a cache named after the build
// at install, and is served from there. A new build installs into a cache of its own, whole, and takes
// over once no tab runs the old one; then the old cache goes, so a page never mixes files of two builds.
// The saves live in IndexedDB, which this never touches.
const CACHE = 'duelrun-@VERSION@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  // Revalidated against the server, so the cache gets this build's files and not older ones kept by the
  // browser.
  event.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' })))),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('duelrun-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then(async (cache) => {
      const hit = await cache.match(request.mode === 'navigate' ? './' : request, { ignoreSearch: true });
      return hit || fetch(request);
    }),
  );
});
