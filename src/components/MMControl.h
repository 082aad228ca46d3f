// Plays a wave file. What it cannot do (no file, a bad file, no device) it silently leaves undone.
#pragma once

#include <windows.h>

#include <mmsystem.h>

#include <functional>
#include <string>

#include "toolkit/Window.h"

class MMControl {
public:
    // `done` is called from the message loop each time a play has reached the end of the sound.
    explicit MMControl(std::function<void()> done);
    ~MMControl() { Close(); }

    void SetFileName(std::wstring path) { fileName_ = std::move(path); }

    void Open();
    void Play();  // from the start
    void Stop();
    void Close();

private:
    Reply OnMessage(const Message& message);

    std::function<void()> Done;
    std::wstring fileName_;
    std::string file_;  // its bytes, which the device reads while it is open
    WAVEHDR samples_{};
    HWAVEOUT device_ = nullptr;
    bool playing_ = false;
    Window window_;
};
