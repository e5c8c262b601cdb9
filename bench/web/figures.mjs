// A figure against its floor, on the one line that scripts/bench gathers
// into its summary, in the format the C++ benchmarks print
// (bench/support/figures.cpp):
//   FIGURE | what | value | floor (what) value | ratio | goal | met
// A goal is either a ratio to the floor ('ratio') or an excess over it
// ('excess', in the figure's unit).

function number(value) {
  const magnitude = Math.abs(value);
  return value.toFixed(magnitude >= 100 ? 1 : magnitude >= 1 ? 2 : 3);
}

export function met({value, floor, goal, limit}) {
  if (goal === 'excess') return value - floor <= limit;
  return floor > 0 && value / floor <= limit;
}

export function figureLine(figure) {
  const {name, value, floorName, floor, unit, goal, limit} = figure;
  const ratio = floor !== 0 ? value / floor : 0;
  const aim = goal === 'excess'
    ? 'at most ' + number(limit) + ' ' + unit + ' over the floor'
    : 'ratio at most ' + number(limit);
  return 'FIGURE | ' + name + ' | ' + number(value) + ' ' + unit + ' | floor (' + floorName + ') ' +
         number(floor) + ' ' + unit + ' | ratio ' + number(ratio) + ' | goal ' + aim + ' | ' +
         (met(figure) ? 'met' : 'NOT MET');
}
