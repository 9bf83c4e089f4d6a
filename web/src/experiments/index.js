// The six experiments: the address of each (#/10), its section of texts, and its module, loaded
// when it is first shown.
export const experiments = [
  { id: '10', section: 'F10', load: () => import('./walk10.js') },
  { id: '21', section: 'F21', load: () => import('./walk21.js') },
];
