// A PulseAudio server of the test's own, with one null sink ("vantora") as
// its output: an engine with no audio device never lets an AudioContext
// run (Firefox's resume() does not settle), so Firefox and WebKitGTK play
// into this sink. It runs in the foreground of a child process in a
// temporary folder that is its home and runtime folder, so it needs no
// session bus and leaves nothing behind; as root it runs as a user daemon
// too (it warns that it is root and goes on), without the system mode's
// shared folders. Clients reach it through `env` (PULSE_SERVER).
//
//   const pulse = await startPulse();   // throws when it cannot start
//   spawn(browser, {env: {...process.env, ...pulse.env}});
//   await pulse.stop();
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export async function startPulse({binary = 'pulseaudio', timeout = 10000} = {}) {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'vantora-pulse-'));
  fs.chmodSync(home, 0o700);
  const socket = path.join(home, 'native');
  const env = {...process.env, HOME: home, XDG_RUNTIME_DIR: home, XDG_CONFIG_HOME: home};
  delete env.PULSE_SERVER;
  delete env.DBUS_SESSION_BUS_ADDRESS;
  const child = spawn(binary, [
    '--daemonize=no', '--system=no', '--use-pid-file=no', '--exit-idle-time=-1', '-n',
    '--disable-shm', '--log-target=stderr',
    '--load=module-null-sink sink_name=vantora',
    '--load=module-native-protocol-unix auth-anonymous=1 socket=' + socket,
  ], {env, stdio: ['ignore', 'ignore', 'pipe']});
  let log = '';
  child.stderr.on('data', (chunk) => { log += chunk; });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  const failed = new Promise((resolve) => child.once('error', resolve));
  const stop = async () => {
    if (child.exitCode === null && child.signalCode === null) {
      child.kill('SIGTERM');
      await Promise.race([exited, new Promise((r) => setTimeout(r, 3000))]);
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGKILL');
    }
    fs.rmSync(home, {recursive: true, force: true});
  };
  const until = Date.now() + timeout;
  while (!fs.existsSync(socket)) {
    const gone = await Promise.race([exited.then(() => 'exit'), failed.then((e) => e.message),
                                     new Promise((r) => setTimeout(() => r(null), 50))]);
    if (gone || Date.now() > until) {
      await stop();
      const why = gone === 'exit' ? log.trim().split('\n').filter((l) => /^E:/.test(l)).join('; ')
                                  : gone;
      throw new Error('PulseAudio did not start (' + (why || 'no socket after ' + timeout + ' ms') + ')');
    }
  }
  return {env: {PULSE_SERVER: 'unix:' + socket}, stop};
}
