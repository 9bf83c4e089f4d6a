// The few texts that only the page has (its own buttons and labels), in the page's languages.
import { languageCode } from './texts.js';

const own = {
  de: {
    yes: 'Ja',
    no: 'Nein',
    cancel: 'Abbrechen',
    help: 'Hilfe',
    language: 'English',
    experiments: 'Experimente',
    exportPng: 'Diagramm als PNG',
    exportSvg: 'Diagramm als SVG',
    copyChartData: 'Diagrammdaten kopieren',
    close: 'Schließen',
    // Window 2.1: the picture's buttons and keys.
    zoomIn: 'Vergrößern',
    zoomOut: 'Verkleinern',
    moveLeft: 'Bild nach links',
    moveRight: 'Bild nach rechts',
    moveUp: 'Bild nach oben',
    moveDown: 'Bild nach unten',
    centre: 'Zentrieren',
    exportPicturePng: 'Bild als PNG',
    f21Keys: 'Tastatur: Pfeiltasten verschieben, + und − skalieren, Pos1 zentriert. Touch: ziehen verschiebt, zwei Finger skalieren',
    // Window 2.2: the browser's store that keeps its data set.
    storageFull:
      'Der Speicher des Browsers ist voll. Die bisherigen Datenpunkte sind gesichert; neue Punkte werden nicht mehr gesichert. Bitte speichern Sie den Datensatz mit "Save".',
  },
  en: {
    yes: 'Yes',
    no: 'No',
    cancel: 'Cancel',
    help: 'Help',
    language: 'Deutsch',
    experiments: 'Experiments',
    exportPng: 'Chart as PNG',
    exportSvg: 'Chart as SVG',
    copyChartData: 'Copy chart data',
    close: 'Close',
    // Window 2.1: the picture's buttons and keys.
    zoomIn: 'Zoom in',
    zoomOut: 'Zoom out',
    moveLeft: 'Picture to the left',
    moveRight: 'Picture to the right',
    moveUp: 'Picture up',
    moveDown: 'Picture down',
    centre: 'Centre',
    exportPicturePng: 'Picture as PNG',
    f21Keys: 'Keyboard: arrow keys move, + and − zoom, Home centres. Touch: drag to move, pinch to zoom',
    // Window 2.2: the browser's store that keeps its data set.
    storageFull:
      'The browser\'s storage is full. The data points so far are kept; new points are no longer kept. Please save the data set with "Save".',
  },
};

export function ownText(key) {
  return own[languageCode()]?.[key] ?? own.de[key];
}
