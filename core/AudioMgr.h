#pragma once
// The background music and the interface's short sounds, and the two switches of the settings
// panel, kept in the stored settings as "isMusicOn" and "IsSoundOn" (1 on, 0 off, absent on).
// Clips load in the background, so a request is heard a frame or more after it is made. Every
// sound gets its own audio source on "soundObj", destroyed the frame after it stops playing.
// "bgMusic" and "soundObj" are kept across scene loads. Turning sound on or off is announced
// with SoundSwitch.
#include <functional>
#include <string>
#include <vector>

#include "core/BaseMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class AudioMgr : public BaseMgr<AudioMgr> {
public:
    engine::Ref<engine::AudioSource> bgMusic;
    float bgVolume = 0.43f;
    engine::Ref<engine::GameObject> soundObj;
    std::vector<engine::Ref<engine::AudioSource>> soundList;  // in the order made
    float soundVolume = 0.43f;
    std::string defaultBgMusicName = "bgLoad";

    // Once, by the start scene: starts the per-frame clean-up and applies both stored switches
    // (which stores them back, starts the music if on and broadcasts SoundSwitch).
    void init();

    bool IsMusicOn() const { return _isMusicOn; }
    // Stores the switch; on plays the remembered music from its beginning, off stops it.
    void IsMusicOn(bool value);
    bool IsSoundOn() const { return _isSoundOn; }
    // Stores the switch and broadcasts SoundSwitch; sounds already playing go on.
    void IsSoundOn(bool value);

    // "Music/Bg/" + name, looping; an empty name plays the remembered one. Ignored while music
    // is off (the name is not remembered then).
    void PlayBgMusic(const std::string& name = {});
    void StopBgMusic();
    void PauseBgMusic();
    void RusumeBgMusic();
    void ChangeBgVolume(float v);

    // "Music/" + name on a new source; `callback` gets the source once it plays. Ignored while
    // sound is off.
    void PlaySound(const std::string& name, bool isLoop = false,
                   std::function<void(engine::AudioSource*)> callback = {});
    void StopSound(engine::AudioSource* source);
    void ChangeSoundValue(float v);

    // Silence or restore everything the player hears, through the listener on the main
    // camera's child "Cube".
    void PauseAllSound();
    void ResumeAllSound();

    // The per-frame clean-up of sounds that have stopped.
    void Update();

private:
    void SetListenerEnabled(bool on);

    bool _isMusicOn = true;
    bool _isSoundOn = true;
};
