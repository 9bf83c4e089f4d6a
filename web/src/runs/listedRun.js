// The runs of windows 1.1 to 1.3 list one value per walk or mean: each progress gives how many
// are done (`done`, the run's own count) and the values listed since the last progress; the page
// keeps them for its lists, its chart and the copy. `failure` is the text of an error that ended
// the run, where a run has one.
export function listedRun(create, doneOf, update) {
  const view = (run) => ({ done: doneOf(run), values: run.takeNew() });
  return {
    create,
    update,
    firstBudget: 1024,
    progress: view,
    result: (run) => ({ ...view(run), error: run.error(), failure: run.failure?.() ?? '' }),
  };
}
