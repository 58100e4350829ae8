// Named texts in the browser's local storage, which may be full or forbidden.
export class Storage {
  read(name) {
    try {
      return localStorage.getItem(name);
    } catch {
      return null;
    }
  }

  write(name, text) {
    try {
      localStorage.setItem(name, text);
      return true;
    } catch {
      return false;
    }
  }

  setAside(name) {
    const place = (number) => `${name}.damaged-${number}`;
    let number = 1;
    while (this.read(place(number)) !== null) ++number;
    if (!this.write(place(number), this.read(name))) return false;
    localStorage.removeItem(name);
    return true;
  }
}
