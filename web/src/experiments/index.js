// The six experiments: the address of each (#/10), its section of texts, and its module, loaded
// when it is first shown.
export const experiments = [
  { id: '10', section: 'F10', load: () => import('./walk10.js') },
  { id: '22', section: 'F22', load: () => import('./walk22.js') },
];
