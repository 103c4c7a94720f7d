// The page: a canvas with the picture at the largest 4:3 that fits the
// browser window (enlarged by whole pixels in the canvas, the rest of the
// way smoothly by the browser), the pointer over it, keys and the pointer
// sent back, full screen on a button or Alt+Enter, a line under the picture
// while the connection is lost, and a reconnect.
#include "platform/displays/web_page.h"

namespace {

// Draws the served picture in a browser and sends keys and pointer back; WebPage fills in the
// placeholders. In the script, receive chains picture messages on one promise, so an update that
// must first be inflated is not overtaken by the next. applyUpdate keeps colour indices beside the
// pixels, since a new palette recolours pixels that no span repeats; it paints frameCanvas and
// from that the enlarged canvas. send emits the bytes DecodeBrowserMessage accepts. onclose
// retries after 500 ms, doubling up to 5000, until the program has ended.
constexpr const char* PageHtml = R"PAGE(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1, viewport-fit=cover">
<meta name="mobile-web-app-capable" content="yes">
<meta name="apple-mobile-web-app-capable" content="yes">
<title>@PROGRAM@</title>
<style>
html, body { margin: 0; height: 100%; background: #000; overflow: hidden; }
body { font: 16px/1.5 sans-serif; color: #ccc; touch-action: none; user-select: none; -webkit-user-select: none; }
#stage { position: absolute; isolation: isolate; }
#screen { position: absolute; left: 0; top: 0; width: 100%; height: 100%; image-rendering: auto; }
.pointer { position: absolute; image-rendering: pixelated; pointer-events: none; display: none; }
#pointer-invert { mix-blend-mode: difference; }
#line { position: absolute; left: 0; right: 0; bottom: 0; height: 1.5em; text-align: center; display: none; }
#tools { position: fixed; top: 4px; right: 4px; display: flex; flex-direction: column; align-items: stretch;
         gap: 4px; z-index: 2; opacity: 0.7; }
#tools button { font: 13px sans-serif; background: rgba(40, 40, 40, 0.6); color: #ddd; border: 1px solid #555;
                border-radius: 4px; padding: 3px 7px; }
#typing { position: fixed; left: -100px; top: 0; width: 10px; opacity: 0; }
</style>
</head>
<body data-state="connecting">
<div id="stage"><canvas id="screen" width="640" height="480" data-updates="0"></canvas><canvas class="pointer" id="pointer-black" width="16" height="16"></canvas><canvas class="pointer" id="pointer-invert" width="16" height="16"></canvas></div>
<div id="line"></div>
<div id="tools"><button id="full" type="button">Full screen</button><button id="keys" type="button">Keyboard</button><button id="escape" type="button">Esc</button></div>
<input id="typing" autocomplete="off" autocapitalize="off" spellcheck="false" aria-hidden="true">
<script>
'use strict';
const PROGRAM = '@PROGRAM@', VIEW_ONLY = @VIEW_ONLY@;
const token = new URLSearchParams(location.search).get('token') || '';
const stage = document.getElementById('stage'), screenCanvas = document.getElementById('screen');
const screenContext = screenCanvas.getContext('2d');
const pointerBlack = document.getElementById('pointer-black'), pointerInvert = document.getElementById('pointer-invert');
const line = document.getElementById('line'), typing = document.getElementById('typing');
const frameCanvas = document.createElement('canvas'), frameContext = frameCanvas.getContext('2d');
let width = 0, height = 0, indices = null, image = null, pixels = null, pointer = null;
let enlargeX = 1, enlargeY = 1, updates = 0, socket = null, ended = false, retryMs = 500;
const colours = new Uint32Array(256).fill(0xFF000000);

// The largest 4:3 box that fits above the line (CGA's 320 x 200 too is shown at 4:3).
function layOut() {
  const lineHeight = line.style.display === 'block' ? line.offsetHeight : 0;
  const roomWidth = window.innerWidth, roomHeight = Math.max(window.innerHeight - lineHeight, 1);
  const boxScale = Math.min(roomWidth / 4, roomHeight / 3);
  const boxWidth = Math.floor(boxScale * 4), boxHeight = Math.floor(boxScale * 3);
  stage.style.width = boxWidth + 'px';
  stage.style.height = boxHeight + 'px';
  stage.style.left = Math.floor((roomWidth - boxWidth) / 2) + 'px';
  stage.style.top = Math.floor((roomHeight - boxHeight) / 2) + 'px';
  line.style.top = (Math.floor((roomHeight - boxHeight) / 2) + boxHeight) + 'px';
  if (!width) return;
  // Whole pixels in the canvas; the browser smooths the step left to the box.
  const ratio = window.devicePixelRatio || 1;
  const x = Math.max(1, Math.floor(boxWidth * ratio / width)), y = Math.max(1, Math.floor(boxHeight * ratio / height));
  if (x !== enlargeX || y !== enlargeY || screenCanvas.width !== width * x || screenCanvas.height !== height * y) {
    enlargeX = x;
    enlargeY = y;
    screenCanvas.width = width * x;
    screenCanvas.height = height * y;
    drawPart(0, 0, width, height);
  }
  placePointer();
}

function drawPart(x, y, w, h) {
  screenContext.imageSmoothingEnabled = false;
  screenContext.drawImage(frameCanvas, x, y, w, h, x * enlargeX, y * enlargeY, w * enlargeX, h * enlargeY);
}

function resize(w, h) {
  width = w;
  height = h;
  screenCanvas.dataset.frame = w + 'x' + h;
  frameCanvas.width = w;
  frameCanvas.height = h;
  indices = new Uint8Array(w * h);
  image = frameContext.createImageData(w, h);
  pixels = new Uint32Array(image.data.buffer);
  pixels.fill(0xFF000000);
  enlargeX = enlargeY = 0;
  layOut();
}

// The pointer as the PC lays it over the picture: black where the screen
// mask is clear, then inverted where the cursor mask is set.
function drawPointer() {
  for (const layer of [pointerBlack, pointerInvert]) layer.style.display = pointer ? 'block' : 'none';
  if (!pointer) return;
  const black = pointerBlack.getContext('2d').createImageData(16, 16), white = pointerInvert.getContext('2d').createImageData(16, 16);
  const blackPixels = new Uint32Array(black.data.buffer), whitePixels = new Uint32Array(white.data.buffer);
  for (let y = 0; y < 16; ++y)
    for (let x = 0; x < 16; ++x) {
      const bit = 0x8000 >> x;
      if (!(pointer.screen[y] & bit)) blackPixels[y * 16 + x] = 0xFF000000;
      if (pointer.cursor[y] & bit) whitePixels[y * 16 + x] = 0xFFFFFFFF;
    }
  pointerBlack.getContext('2d').putImageData(black, 0, 0);
  pointerInvert.getContext('2d').putImageData(white, 0, 0);
  placePointer();
}

function placePointer() {
  if (!pointer || !width) return;
  const unitX = stage.clientWidth / width, unitY = stage.clientHeight / height;
  for (const layer of [pointerBlack, pointerInvert]) {
    layer.style.left = pointer.left * unitX + 'px';
    layer.style.top = pointer.top * unitY + 'px';
    layer.style.width = 16 * unitX + 'px';
    layer.style.height = 16 * unitY + 'px';
  }
}

// One picture update (web_frame_encoding.h has its layout).
function applyUpdate(body) {
  const view = new DataView(body.buffer, body.byteOffset, body.byteLength);
  const w = view.getUint16(0, true), h = view.getUint16(2, true), parts = body[4];
  let at = 5;
  if (w !== width || h !== height) resize(w, h);
  let recolour = false;
  if (parts & 1) {
    const count = Math.min(view.getUint16(at, true), 256);
    at += 2;
    colours.fill(0xFF000000);
    for (let i = 0; i < count; ++i, at += 3) colours[i] = 0xFF000000 | body[at + 2] << 16 | body[at + 1] << 8 | body[at];
    recolour = true;
  }
  if (parts & 2) {
    const shown = body[at++];
    pointer = null;
    if (shown) {
      pointer = { left: view.getInt16(at, true), top: view.getInt16(at + 2, true), screen: [], cursor: [] };
      for (let i = 0; i < 16; ++i) {
        pointer.screen.push(view.getUint16(at + 4 + 2 * i, true));
        pointer.cursor.push(view.getUint16(at + 36 + 2 * i, true));
      }
      at += 68;
    }
    drawPointer();
  }
  const spans = view.getUint16(at, true);
  at += 2;
  let from = at + spans * 6, left = width, top = height, right = 0, bottom = 0;
  for (let i = 0; i < spans; ++i, at += 6) {
    const row = view.getUint16(at, true), first = view.getUint16(at + 2, true), count = view.getUint16(at + 4, true);
    const start = row * width + first;
    indices.set(body.subarray(from, from + count), start);
    for (let j = 0; j < count; ++j) pixels[start + j] = colours[body[from + j]];
    from += count;
    left = Math.min(left, first);
    right = Math.max(right, first + count);
    top = Math.min(top, row);
    bottom = Math.max(bottom, row + 1);
  }
  if (recolour) {
    for (let i = 0; i < pixels.length; ++i) pixels[i] = colours[indices[i]];
    left = top = 0;
    right = width;
    bottom = height;
  }
  if (left < right && top < bottom) {
    frameContext.putImageData(image, 0, 0, left, top, right - left, bottom - top);
    drawPart(left, top, right - left, bottom - top);
  }
  screenCanvas.dataset.updates = ++updates;
}

async function inflated(bytes) {
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// The PC's beep: 800 Hz for a fifth of a second, where the browser lets the page sound.
let sound = null;
function beep() {
  if (!window.AudioContext) return;
  sound = sound || new AudioContext();
  const tone = sound.createOscillator(), level = sound.createGain();
  tone.type = 'square';
  tone.frequency.value = 800;
  level.gain.value = 0.1;
  tone.connect(level).connect(sound.destination);
  tone.start();
  tone.stop(sound.currentTime + 0.2);
}

// Messages are handled in order; a picture that cannot be read starts the connection afresh.
let received = Promise.resolve();
function receive(data) {
  const message = new Uint8Array(data);
  if (message[0] === 2) ended = true;
  if (message[0] === 3) beep();
  if (message[0] !== 1) return;
  received = received.then(async () => applyUpdate(message[1] ? await inflated(message.subarray(2)) : message.subarray(2)))
    .catch(() => { if (socket) socket.close(); });
}

function say(text, state) {
  document.body.dataset.state = state;
  line.textContent = text;
  line.style.display = text ? 'block' : 'none';
  layOut();
}

function connect() {
  const scheme = location.protocol === 'https:' ? 'wss:' : 'ws:';
  socket = new WebSocket(scheme + '//' + location.host + '/socket?token=' + encodeURIComponent(token));
  socket.binaryType = 'arraybuffer';
  socket.onopen = () => { retryMs = 500; say('', 'live'); };
  socket.onmessage = event => receive(event.data);
  socket.onclose = event => {
    socket = null;
    if (ended || event.code === 4000) {
      ended = true;
      say(PROGRAM + ' has ended.', 'ended');
      return;
    }
    say('Connection lost: reconnecting\u2026', 'lost');
    setTimeout(connect, retryMs);
    retryMs = Math.min(retryMs * 2, 5000);
  };
}

function send(bytes) {
  if (!VIEW_ONLY && socket && socket.readyState === WebSocket.OPEN) socket.send(new Uint8Array(bytes));
}

const CONTROL_KEYS = { Escape: 27, Enter: 13, Backspace: 8, Tab: 9 };
const EXTENDED_KEYS = { Home: 71, ArrowUp: 72, PageUp: 73, ArrowLeft: 75, ArrowRight: 77, End: 79, ArrowDown: 80,
  PageDown: 81, Insert: 82, Delete: 83, F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67,
  F10: 68, F12: 134 };

function sendText(text) {
  for (const character of text) send([1, ...new TextEncoder().encode(character)]);
}

function toggleFullScreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else document.documentElement.requestFullscreen().catch(() => {});
}

window.addEventListener('keydown', event => {
  if ((event.altKey && event.key === 'Enter') || event.key === 'F11') toggleFullScreen();
  else if (event.ctrlKey || event.metaKey || event.altKey) return;
  else if (event.key in CONTROL_KEYS) send([1, CONTROL_KEYS[event.key]]);
  else if (event.key in EXTENDED_KEYS) send([2, EXTENDED_KEYS[event.key]]);
  else if ([...event.key].length === 1) sendText(event.key);
  else return;
  event.preventDefault();
});
// Phones' on-screen keyboards give characters only as text input.
typing.addEventListener('input', () => {
  sendText(typing.value);
  typing.value = '';
});

function sendPointer(event) {
  const box = screenCanvas.getBoundingClientRect();
  const fraction = (at, start, size) => Math.min(65535, Math.max(0, Math.floor((at - start) / size * 65536)));
  const x = fraction(event.clientX, box.left, box.width), y = fraction(event.clientY, box.top, box.height);
  send([3, x & 255, x >> 8, y & 255, y >> 8, event.buttons & 3]);
}
for (const kind of ['pointermove', 'pointerdown', 'pointerup']) stage.addEventListener(kind, sendPointer);
stage.addEventListener('contextmenu', event => event.preventDefault());

document.getElementById('full').addEventListener('click', toggleFullScreen);
document.getElementById('keys').addEventListener('click', () => typing.focus());
document.getElementById('escape').addEventListener('click', () => send([1, 27]));
if (VIEW_ONLY) for (const id of ['keys', 'escape']) document.getElementById(id).style.display = 'none';
window.addEventListener('resize', layOut);
layOut();
connect();
</script>
</body>
</html>
)PAGE";

// Replaces each occurrence of from in text, in place. from must not be empty: an empty string is
// found at every position, and the loop would not end. from and to are references read again after
// each replacement, so neither may be the string being edited.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the text just put in, so a to that contains from is not replaced
    // again. With "ab" becoming "xaby" in "ab-ab", the first match at 0 gives "xaby-ab"; the
    // search resumes at 4, finds 5 and gives "xaby-xaby", then resumes at 9, the end, and stops.
    // The step is the length of to, not of from, because replace has already shifted the rest.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// Reduces the name, copies the template and replaces its two placeholders. The result depends on
// these two arguments alone, so one page serves every viewer of a run. The token is not part of
// it: the script takes it from the query of the page's own address and repeats it in the request
// for /socket, where AnswerTo checks it again. A page opened without that query could therefore
// not connect.
std::string WebPage(const std::string& programName, bool viewOnly) {
    // The name goes into HTML and a script string: letters and digits only.
    std::string name;
    // The ranges leave out quotes, angle brackets, backslashes and line breaks, which could end
    // the title or the script's string early, and also @, so a name cannot bring in a placeholder
    // of its own. Written out, they do not depend on the locale, and the bytes of a non-ASCII
    // UTF-8 letter fall outside them. "My-Tool 2" becomes "MyTool2"; a name with no letter or
    // digit becomes empty, which leaves the title blank and the last line as " has ended."
    for (const char c : programName)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) name.push_back(c);
    std::string page = PageHtml;
    // Fills two places: the title element, and the script's PROGRAM constant, where the
    // placeholder stands between single quotes. The script uses PROGRAM for the line it shows once
    // the program has ended. This is why the name has to suit both HTML and JavaScript, and why it
    // is reduced before it is put in.
    ReplaceAll(page, "@PROGRAM@", name);
    // The placeholder stands without quotes, so the word becomes a JavaScript boolean; as a quoted
    // string, "false" would count as true. With true, send drops every key and pointer message and
    // the Keyboard and Esc buttons are hidden, while full screen still works. The value shapes the
    // page alone: WebDisplay hands viewOnly to the server as well.
    ReplaceAll(page, "@VIEW_ONLY@", viewOnly ? "true" : "false");
    // Each placeholder must have been replaced by now. An @VIEW_ONLY@ left in the script would be
    // a syntax error, so none of the script would run and the page would stay in its "connecting"
    // state; a new placeholder needs its own ReplaceAll above.
    return page;
}
