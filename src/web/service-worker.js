// The page's service worker: it keeps the site's files of one build, so that
// after one visit the game plays offline. It answers only for the site's own
// files, within its scope (the site's folder), and keeps nothing else: the
// game keeps no state between runs.
//
// The page is asked of the network first and the kept copy answers when the
// network fails, so that a new build replaces the kept one on the next load
// online (a new build is a new worker, which keeps its own files and drops
// the old ones). The page names the build's digest of each module file it
// fetches; the kept copy answers only for the digest it has, so that a page
// never gets a module file of another build from here.
"use strict";

// The kept files with their size and SHA-256, and the build's name, written
// in by the build.
const site = /* site files */ {};
const scope = new URL(self.registration.scope);
// Cache names of the site's own folder: another site on the same host
// keeps its own.
const cachePrefix = `numbra ${scope.href} `;
const cacheName = cachePrefix + site.build;

self.addEventListener("install", (event) => {
  event.waitUntil(keepBuild().then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(dropOtherBuilds().then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const answer = answerFor(event.request);
  if (answer) event.respondWith(answer);
});

// Fetches every file of the build and keeps them all, or none: a file that
// is not this build's (the site changed during the install) fails the
// install, and the worker before this one stays, with its build whole.
async function keepBuild() {
  const fetched = await Promise.all(
    Object.keys(site.files).map(async (name) => {
      const response = await fetch(siteUrl(name), { cache: "no-cache" });
      const bytes = new Uint8Array(await response.clone().arrayBuffer());
      if (!response.ok || !(await isThisBuilds(name, bytes))) {
        throw new Error(`${name} on the site is not the file of this build`);
      }
      return [name, response];
    }),
  );
  const cache = await caches.open(cacheName);
  await Promise.all(fetched.map(([name, response]) => cache.put(siteUrl(name), response)));
}

async function dropOtherBuilds() {
  const names = await caches.keys();
  await Promise.all(
    names.filter((name) => name.startsWith(cachePrefix) && name !== cacheName).map((name) => caches.delete(name)),
  );
}

// The page is kept as its folder's address, the one a visit asks for.
function siteUrl(name) {
  return new URL(name === "index.html" ? "./" : name, scope).href;
}

async function isThisBuilds(name, bytes) {
  const file = site.files[name];
  if (bytes.length !== file.size) return false;
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("") === file.sha256;
}

// The answer for a request of one of the site's files; null leaves any other
// request to the browser.
function answerFor(request) {
  if (request.method !== "GET") return null;
  const url = new URL(request.url);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = url.pathname.slice(scope.pathname.length) || "index.html";
  if (!Object.hasOwn(site.files, name)) return null;
  const wanted = url.searchParams.get("v");
  if (wanted === null) return fromNetworkOrKept(request, name);
  return wanted === site.files[name].sha256.slice(0, 16) ? fromKept(request, name) : null;
}

async function fromNetworkOrKept(request, name) {
  try {
    return await fetch(request);
  } catch (error) {
    const kept = await caches.open(cacheName).then((cache) => cache.match(siteUrl(name)));
    return kept || Response.error();
  }
}

async function fromKept(request, name) {
  const kept = await caches.open(cacheName).then((cache) => cache.match(siteUrl(name)));
  return kept || fetch(request);
}
