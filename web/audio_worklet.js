// The game's mixer, on the browser's audio thread: clips arrive once each, then play, stop and gain
// messages for the 32 voices (and a ping, answered once all before it are taken). Each render quantum adds the sounding voices at their gains, clips the sum
// to full scale and sends the same mono mix to every output channel.
class DuelrunMixer extends AudioWorkletProcessor {
  constructor() {
    super();
    this.clips = new Map();
    this.voices = [];
    this.port.onmessage = (event) => this.take(event.data);
  }

  take(m) {
    if (m.type === 'clip') {
      this.clips.set(m.clip, m.samples);
    } else if (m.type === 'play') {
      const samples = this.clips.get(m.clip);
      this.voices[m.voice] = samples ? { samples, at: 0, gain: m.gain, loop: m.loop } : null;
    } else if (m.type === 'stop') {
      this.voices[m.voice] = null;
    } else if (m.type === 'gain' && this.voices[m.voice]) {
      this.voices[m.voice].gain = m.gain;
    } else if (m.type === 'ping') {
      // Every message before it has been taken.
      this.port.postMessage('pong');
    }
  }

  process(inputs, outputs) {
    const out = outputs[0];
    const mix = out[0];
    mix.fill(0);
    for (let v = 0; v < this.voices.length; v++) {
      const voice = this.voices[v];
      if (!voice) continue;
      const { samples, gain } = voice;
      let at = voice.at;
      for (let i = 0; i < mix.length; i++) {
        if (at >= samples.length) {
          if (!voice.loop) {
            this.voices[v] = null;
            break;
          }
          at = 0;
        }
        mix[i] += samples[at++] * gain;
      }
      voice.at = at;
    }
    for (let i = 0; i < mix.length; i++) mix[i] = Math.max(-1, Math.min(1, mix[i]));
    for (let c = 1; c < out.length; c++) out[c].set(mix);
    return true;
  }
}

registerProcessor('duelrun-mixer', DuelrunMixer);
