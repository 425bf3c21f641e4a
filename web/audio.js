// The page's sound: the game's clips mixed in an AudioWorklet (web/audio_worklet.js), on 32 voices that
// are given out as the window's mixer gives out its channels (the first free one, else the oldest gives
// way), at the volumes the game sets. A voice is known by a handle that carries its play's serial number,
// so a source whose voice was taken over no longer reaches it. Browsers without an AudioWorklet get
// SDL's own audio instead (open() gives 0).
Module.duelrunAudio = (function () {
  var VOICES = 32;
  var SERIALS = 0x2000000;
  var context = null;
  var node = null;
  var pending = [];
  var voices = [];
  var lengths = {};
  var serial = 0;

  function send(message, transfer) {
    if (node) {
      node.port.postMessage(message, transfer || []);
    } else {
      pending.push([message, transfer]);
    }
  }
  function now() {
    return Math.round(context.currentTime * context.sampleRate);
  }
  function sounding(v) {
    return v.active && (v.loop || now() < v.start + v.frames);
  }
  function voiceOf(handle) {
    var v = voices[handle % VOICES];
    return v && v.serial === Math.floor(handle / VOICES) ? v : null;
  }

  return {
    // The sample rate of the output, or 0 where there is no AudioWorklet.
    open: function () {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context || typeof AudioWorkletNode !== 'function' || !('audioWorklet' in Context.prototype)) return 0;
      try {
        context = new Context();
      } catch (e) {
        return 0;
      }
      context.audioWorklet
        .addModule('audio_worklet.js')
        .then(function () {
          node = new AudioWorkletNode(context, 'duelrun-mixer', { numberOfInputs: 0, outputChannelCount: [2] });
          node.connect(context.destination);
          pending.forEach(function (p) { node.port.postMessage(p[0], p[1] || []); });
          pending = [];
        })
        .catch(function (error) {
          console.warn('duelrun: the game plays silently:', error);
        });
      // Browsers start sound only after the player has touched the page.
      var resume = function () {
        if (context.state !== 'running') context.resume();
      };
      ['pointerdown', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
        document.addEventListener(type, resume, true);
      });
      for (var i = 0; i < VOICES; i++) voices.push({ serial: 0, active: false, start: 0, frames: 0, loop: false });
      return context.sampleRate;
    },
    defineClip: function (clip, samples) {
      lengths[clip] = samples.length;
      send({ type: 'clip', clip: clip, samples: samples }, [samples.buffer]);
    },
    play: function (clip, gain, loop) {
      var index = -1;
      var i;
      for (i = 0; i < VOICES && index < 0; i++) {
        if (!sounding(voices[i])) index = i;
      }
      if (index < 0) {
        index = 0;
        for (i = 1; i < VOICES; i++) {
          if (voices[i].start < voices[index].start) index = i;
        }
      }
      serial = (serial % SERIALS) + 1;
      voices[index] = { serial: serial, active: true, start: now(), frames: lengths[clip], loop: loop };
      send({ type: 'play', voice: index, clip: clip, gain: gain, loop: loop });
      return index + VOICES * serial;
    },
    stop: function (handle) {
      var v = voiceOf(handle);
      if (!v) return;
      v.active = false;
      send({ type: 'stop', voice: handle % VOICES });
    },
    setGain: function (handle, gain) {
      if (voiceOf(handle)) send({ type: 'gain', voice: handle % VOICES, gain: gain });
    },
    playing: function (handle) {
      var v = voiceOf(handle);
      return v !== null && sounding(v);
    },
    // For tests: whether the worklet is running, and what the voices hold.
    state: function () {
      return {
        worklet: node !== null,
        context: context ? context.state : 'none',
        sounding: voices.filter(sounding).length,
      };
    },
  };
})();
