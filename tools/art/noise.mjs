/** A repeatable source of numbers from 0 up to 1, so that every build makes the same art and sound. */
export function randomSource(seed) {
  let state = seed;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}
