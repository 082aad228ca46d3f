// The file is read here and handed to waveOut. MCI would take its path, but fails on one that is
// long or lies outside the ANSI code page.
#include "components/MMControl.h"

#include <new>

#include "components/WaveFile.h"

namespace {

// Empty if the file cannot be read.
std::string ReadWholeFile(const std::wstring& path) {
    HANDLE opened = CreateFileW(path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        return {};
    }
    const UniqueHandle file{opened};
    DWORD size = GetFileSize(opened, nullptr);
    if (size == INVALID_FILE_SIZE) {
        return {};
    }
    try {
        std::string bytes(size, '\0');
        bytes.resize(ReadFile(opened, bytes.data(), size, &size, nullptr) ? size : 0);
        return bytes;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace

MMControl::MMControl(std::function<void()> done)
    : Done{std::move(done)},
      window_{{.parent = HWND_MESSAGE}, std::bind_front(&MMControl::OnMessage, this)} {}

void MMControl::Open() {
    Close();
    file_ = ReadWholeFile(fileName_);
    const auto wave = WaveFile::Parse(file_);
    HWAVEOUT device = nullptr;
    if (!wave || waveOutOpen(&device, WAVE_MAPPER,
                             reinterpret_cast<const WAVEFORMATEX*>(wave->format.data()),
                             reinterpret_cast<DWORD_PTR>(window_.Handle()), 0,
                             CALLBACK_WINDOW) != MMSYSERR_NOERROR) {
        Close();
        return;
    }
    device_ = device;
    samples_ = {};
    samples_.lpData = const_cast<char*>(wave->samples.data());  // they lie in file_
    samples_.dwBufferLength = static_cast<DWORD>(wave->samples.size());
    waveOutPrepareHeader(device_, &samples_, sizeof samples_);
}

void MMControl::Play() {
    if (device_ && !playing_) {
        playing_ = waveOutWrite(device_, &samples_, sizeof samples_) == MMSYSERR_NOERROR;
    }
}

void MMControl::Stop() {
    if (playing_) {
        playing_ = false;
        waveOutReset(device_);
    }
}

void MMControl::Close() {
    Stop();
    if (device_) {
        waveOutUnprepareHeader(device_, &samples_, sizeof samples_);
        waveOutClose(device_);
        device_ = nullptr;
    }
    std::string{}.swap(file_);  // unlike clear(), this gives the memory back
}

Reply MMControl::OnMessage(const Message& message) {
    // A play that was stopped sends this message too, perhaps after the next has begun.
    if (message.id != MM_WOM_DONE || !playing_ || (samples_.dwFlags & WHDR_DONE) == 0) {
        return LeftToWindows;
    }
    playing_ = false;
    Done();
    return Handled;
}
