// The app's log: every line goes to the console and is kept for the
// automation surface (window.cubeApp.log()).
const lines = [];

export function logLine(line) {
  lines.push(String(line));
  console.log(line);
}

export function logLines() {
  return lines.slice();
}
