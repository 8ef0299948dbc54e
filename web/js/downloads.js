// Files the app hands the user to keep (the app's Downloads): made into a
// Blob and saved through a link with the download attribute, as a browser
// saves any download.
export const downloads = Object.freeze({
  save(name, type, contents) {
    try {
      const url = URL.createObjectURL(new Blob([contents], { type }));
      const a = document.createElement('a');
      a.href = url;
      a.download = name;
      a.rel = 'noopener';
      a.style.display = 'none';
      document.body.appendChild(a);
      a.click();
      a.remove();
      // The browser has taken the file by then.
      setTimeout(() => URL.revokeObjectURL(url), 60000);
      return true;
    } catch (e) {
      return false;
    }
  },
});
