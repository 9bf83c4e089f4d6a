// The few texts that only the page has (its own buttons and labels), in the page's languages.
import { languageCode } from './texts.js';

const own = {
  de: {
    yes: 'Ja',
    no: 'Nein',
    help: 'Hilfe',
    language: 'English',
    experiments: 'Experimente',
    start: 'Start',
    exportPng: 'Diagramm als PNG',
    exportSvg: 'Diagramm als SVG',
    copyChartData: 'Diagrammdaten kopieren',
    back: 'Übersicht',
    close: 'Schließen',
  },
  en: {
    yes: 'Yes',
    no: 'No',
    help: 'Help',
    language: 'Deutsch',
    experiments: 'Experiments',
    start: 'Start',
    exportPng: 'Chart as PNG',
    exportSvg: 'Chart as SVG',
    copyChartData: 'Copy chart data',
    back: 'Overview',
    close: 'Close',
  },
};

export function ownText(key) {
  return own[languageCode()]?.[key] ?? own.de[key];
}
