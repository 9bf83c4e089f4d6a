// The six experiments: the address of each (#/10), its section of texts, and its module, loaded
// when it is first shown.
export const experiments = [
  { id: '10', section: 'F10', load: () => import('./walk10.js') },
  { id: '11', section: 'F11', load: () => import('./walk11.js') },
  { id: '12', section: 'F12', load: () => import('./walk12.js') },
  { id: '13', section: 'F13', load: () => import('./walk13.js') },
  { id: '21', section: 'F21', load: () => import('./walk21.js') },
  { id: '22', section: 'F22', load: () => import('./walk22.js') },
];
