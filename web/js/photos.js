// Photos the user picks (the app's PhotoPicker): a file input for pictures,
// each file read in turn, oldest first, scaled down and handed to the app
// as RGBA pixels. A file that is no picture is handed over by name only.
import { engine } from './engine.js';

// Pictures handed to the app are at most this long on their longer side:
// the reader samples at most 48 x 48 points a cell.
const PHOTO_SIDE = 1280;

let pending = 0;

function setPending(n) {
  pending = n;
  engine.photosPending(pending);
}

async function read(file) {
  let bitmap;
  try {
    bitmap = await createImageBitmap(file);
  } catch (e) {
    engine.photoFailed(file.name);
    return;
  }
  try {
    const k = Math.min(1, PHOTO_SIDE / Math.max(bitmap.width, bitmap.height));
    const w = Math.max(1, Math.round(bitmap.width * k));
    const h = Math.max(1, Math.round(bitmap.height * k));
    const canvas = document.createElement('canvas');
    canvas.width = w;
    canvas.height = h;
    const g = canvas.getContext('2d', { willReadFrequently: true });
    g.drawImage(bitmap, 0, 0, w, h);
    engine.photoRead(file.name, g.getImageData(0, 0, w, h).data, w, h);
  } catch (e) {
    engine.photoFailed(file.name);
  } finally {
    bitmap.close();
  }
}

async function readAll(files) {
  setPending(pending + files.length);
  for (const file of files) {
    await read(file);
    setPending(pending - 1);
  }
}

export const photos = Object.freeze({
  pick(most) {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = 'image/*';
    input.multiple = most > 1;
    input.hidden = true;
    input.className = 'photo-input';
    input.addEventListener('change', () => {
      // Photos taken one face after the other: the oldest is the first face.
      const files = [...input.files]
        .sort((a, b) => a.lastModified - b.lastModified || a.name.localeCompare(b.name))
        .slice(0, Math.max(1, most));
      input.remove();
      readAll(files);
    });
    input.addEventListener('cancel', () => input.remove());
    document.body.appendChild(input);
    input.click();
  },
});
