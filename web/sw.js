// Keeps every file of the game for playing offline. The build writes the list of files and a
// version made from their contents into the lines below, so a new build is a new worker: it
// fetches the new files (asking the server, which answers "not modified" for those that are
// not) and then waits. The page tells it when to take over ({ take: true }): before a game
// starts or on the main menu, never in the middle of an activity. Its caches are named after
// its scope, so it drops only the old copies of this game, never another app's on the origin.
const prefix = `wordreef ${self.registration.scope} `;
const version = `${prefix}@VERSION@`;
const files = @FILES@;
const earlier = /^wordreef-[0-9a-f]{16}$/;  // the name of this game's cache in earlier builds

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(version);
    await cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' })));
  })());
});

self.addEventListener('message', (event) => {
  if (event.data?.take) self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if ((name.startsWith(prefix) || earlier.test(name)) && name !== version) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const cache = await caches.open(version);
    return (await cache.match(event.request, { ignoreSearch: true })) ?? fetch(event.request);
  })());
});
