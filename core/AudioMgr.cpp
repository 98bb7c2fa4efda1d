/*
 * Plays one looping music track and separate short sounds on two objects kept across scene loads.
 * init applies the stored switches and adds Update to the frame loop. Both play methods check
 * their switch, load the clip in the background and start it in the load's callback, which checks
 * the shared objects again because they may be gone by then. soundList holds the started sounds
 * until StopSound or Update removes them.
 */
#include "core/AudioMgr.h"

#include "core/EventCenter.h"
#include "core/MonoMgr.h"
#include "core/ResMgr.h"
#include "engine/Settings.h"
#include "engine/Transform.h"

namespace {
engine::GameObject* MakeKept(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(go);
    return go;
}
}  // namespace

void AudioMgr::init() {
    MonoMgr::getInstance()->AddUpdateListener(UpdateAction(this, &AudioMgr::Update));
    IsMusicOn(engine::Settings::GetInt("isMusicOn", 1) != 0);
    IsSoundOn(engine::Settings::GetInt("IsSoundOn", 1) != 0);
}

void AudioMgr::IsMusicOn(bool value) {
    // Set first, because PlayBgMusic returns at once while this flag is off.
    _isMusicOn = value;
    engine::Settings::SetInt("isMusicOn", value ? 1 : 0);
    if (value) PlayBgMusic();
    else StopBgMusic();
}

void AudioMgr::IsSoundOn(bool value) {
    _isSoundOn = value;
    engine::Settings::SetInt("IsSoundOn", value ? 1 : 0);
    EventCenter::Broadcast<bool>(EventDefine::SoundSwitch, value);
}

void AudioMgr::PlayBgMusic(const std::string& name) {
    if (!_isMusicOn) return;
    if (!bgMusic) bgMusic = MakeKept("bgMusic")->AddComponent<engine::AudioSource>();
    // An empty name keeps the remembered one, so a first call without a name loads
    // "Music/Bg/bgLoad".
    if (!name.empty()) defaultBgMusicName = name;
    ResMgr::getInstance()->LoadAsync<engine::AudioClip>(
        "Music/Bg/" + defaultBgMusicName, [this](std::shared_ptr<engine::AudioClip> clip) {
            // Music switched off while the clip was loading stays off.
            if (!_isMusicOn || !bgMusic) return;
            bgMusic->clip = std::move(clip);
            bgMusic->loop = true;
            bgMusic->volume = bgVolume;
            bgMusic->Stop();  // from the beginning, also when it was paused
            bgMusic->Play();
        });
}

void AudioMgr::StopBgMusic() {
    if (bgMusic) bgMusic->Stop();
}

void AudioMgr::PauseBgMusic() {
    if (bgMusic) bgMusic->Pause();
}

void AudioMgr::RusumeBgMusic() {
    if (_isMusicOn && bgMusic) bgMusic->Play();
}

void AudioMgr::ChangeBgVolume(float v) {
    if (bgMusic) bgMusic->volume = v;
}

void AudioMgr::PlaySound(const std::string& name, bool isLoop, std::function<void(engine::AudioSource*)> callback) {
    if (!_isSoundOn) return;
    if (!soundObj) soundObj = MakeKept("soundObj");
    ResMgr::getInstance()->LoadAsync<engine::AudioClip>(
        "Music/" + name,
        [this, isLoop, callback = std::move(callback)](std::shared_ptr<engine::AudioClip> clip) {
            // The object may have been destroyed while the clip was loading.
            if (!soundObj) soundObj = MakeKept("soundObj");
            engine::AudioSource* source = soundObj->AddComponent<engine::AudioSource>();
            // Play has to follow before the next Update, which destroys listed sources that are
            // not playing.
            soundList.emplace_back(source);
            source->clip = std::move(clip);
            source->volume = soundVolume;
            source->loop = isLoop;
            source->Play();
            if (callback) callback(source);
        });
}

void AudioMgr::StopSound(engine::AudioSource* source) {
    for (auto it = soundList.begin(); it != soundList.end(); ++it) {
        // The null test keeps a null argument from matching an entry whose source is already gone.
        if (it->get() != source || !source) continue;
        // The iterator is invalid from here on, so the rest uses the plain pointer and returns.
        soundList.erase(it);
        source->Stop();
        engine::Destroy(source);
        return;
    }
}

void AudioMgr::ChangeSoundValue(float v) {
    // Kept for later sounds; the loop adjusts those already playing.
    soundVolume = v;
    for (auto& source : soundList)
        if (source) source->volume = v;
}

void AudioMgr::Update() {
    // Runs backwards because erasing moves the later entries down: of three entries, erasing index
    // 1 moves only the one at 2, already checked, and the loop goes on with 0. An empty list ends
    // it at once.
    for (size_t i = soundList.size(); i-- > 0;) {
        engine::AudioSource* source = soundList[i].get();
        if (source && source->isPlaying()) continue;
        if (source) engine::Destroy(source);
        soundList.erase(soundList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Turning the listener off does not pause the sources: they play on unheard, and Update still
// clears those that end.
void AudioMgr::PauseAllSound() { SetListenerEnabled(false); }
void AudioMgr::ResumeAllSound() { SetListenerEnabled(true); }

void AudioMgr::SetListenerEnabled(bool on) {
    // The listener belongs to the scene; a scene without one has nothing to silence.
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    if (!camera) return;
    engine::Transform* cube = camera->transform()->Find("Cube");
    if (!cube) return;
    if (auto* listener = cube->gameObject()->GetComponent<engine::AudioListener>()) listener->SetEnabled(on);
}
