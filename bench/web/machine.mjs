// The state of the machine a browser benchmark's figures hold for: the
// one-minute load average and the cores (the development machine is shared
// and its load moves figures by a factor of two to four). Printed when a
// benchmark starts and ends, beside the number of runs of every figure.
import os from 'node:os';

export function machineState() {
  const load = os.loadavg()[0];
  const cores = os.cpus().length;
  return { load, cores, text: `load ${load.toFixed(2)} / ${cores} cores = ${(load / cores).toFixed(2)} a core` };
}
