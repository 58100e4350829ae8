import { onLift } from '../input/lift.js';

// Opens links in a new tab. One that the browser refuses, as it may while the finger is still
// down, is tried once more when the finger lifts.
export class Links {
  #refused = null;

  constructor(signal) {
    onLift(() => {
      if (this.#refused) openTab(this.#refused);
      this.#refused = null;
    }, signal);
  }

  open(address) {
    // An address without a scheme names a page of this site.
    const url = new URL(address, document.baseURI);
    const mayOpen = navigator.userActivation?.isActive ?? true;
    this.#refused = mayOpen && openTab(url) ? null : url;
  }
}

// The feature "noopener" would hide whether the tab was opened.
function openTab(url) {
  const tab = window.open(url, '_blank');
  if (tab) tab.opener = null;
  return Boolean(tab);
}
