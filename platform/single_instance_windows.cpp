// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/single_instance_windows.hpp"
#include "platform/wide_text.hpp"

namespace tagweiser::platform {
namespace {

// How long a start tries to reach a pipe that is busy with another start, or that
// another start has only just made.
constexpr ULONGLONG kConnectMilliseconds = 5000;
// How long a second start waits for the answer: the running program may still be
// starting (its pipe exists before its window does).
constexpr DWORD kAnswerMilliseconds = 8000;
// Quit: how long the caller waits for the running program to end.
constexpr DWORD kEndMilliseconds = 15000;

class Handle {
  public:
    explicit Handle(HANDLE h = nullptr) : h_(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (h_ != nullptr) ::CloseHandle(h_);
    }
    HANDLE get() const { return h_; }
    explicit operator bool() const { return h_ != nullptr; }

  private:
    HANDLE h_;
};

// A process's user (TOKEN_USER with its SID); empty when it cannot be read.
std::vector<BYTE> tokenUser(HANDLE process) {
    HANDLE raw = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &raw)) return {};
    const Handle token(raw);
    DWORD size = 0;
    ::GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    std::vector<BYTE> user(size);
    if (size == 0 || !::GetTokenInformation(token.get(), TokenUser, user.data(), size, &size))
        return {};
    return user;
}

PSID sidOf(const std::vector<BYTE>& user) {
    return reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid;
}

std::wstring sidText(const std::vector<BYTE>& user) {
    if (user.empty()) return {};
    LPWSTR text = nullptr;
    if (!::ConvertSidToStringSidW(sidOf(user), &text)) return {};
    std::wstring sid(text);
    ::LocalFree(text);
    return sid;
}

bool sameUser(HANDLE process, const std::vector<BYTE>& me) {
    const std::vector<BYTE> other = tokenUser(process);
    return !other.empty() && ::EqualSid(sidOf(other), sidOf(me));
}

std::wstring pipeName(const std::wstring& sid) {
    DWORD session = 0;
    ::ProcessIdToSessionId(::GetCurrentProcessId(), &session);
    return L"\\\\.\\pipe\\Tagweiser-" + sid + L"-" + std::to_wstring(session);
}

// The pipe's first instance, open to the user alone and to no other machine;
// INVALID_HANDLE_VALUE when another start made it first.
HANDLE createFirstPipe(const std::wstring& name, const std::wstring& sid) {
    PSECURITY_DESCRIPTOR sd = nullptr;
    const std::wstring sddl = L"D:P(A;;GA;;;" + sid + L")";
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &sd,
                                                                nullptr))
        return INVALID_HANDLE_VALUE;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, sd, FALSE};
    HANDLE pipe = ::CreateNamedPipeW(
        name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE | FILE_FLAG_OVERLAPPED,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 64, 64, 0,
        &attributes);
    ::LocalFree(sd);
    return pipe;
}

// Finishes an overlapped read or write within a limit; false on failure or time-out.
bool finish(HANDLE file, OVERLAPPED& io, BOOL started, DWORD milliseconds) {
    if (!started && ::GetLastError() != ERROR_IO_PENDING) return false;
    DWORD n = 0;
    if (::WaitForSingleObject(io.hEvent, milliseconds) != WAIT_OBJECT_0) {
        ::CancelIoEx(file, &io);
        ::GetOverlappedResult(file, &io, &n, TRUE);
        return false;
    }
    return ::GetOverlappedResult(file, &io, &n, FALSE) && n == 1;
}

// Why a pipe of that name is not ours to use.
std::string foreignPipe(const std::wstring& name) {
    return "die Pipe " + utf8FromWide(name) + " gehört einem anderen Benutzer";
}

InstanceStart passOn(HANDLE pipe, InstanceRequest request, const std::vector<BYTE>& me,
                     const std::wstring& name) {
    InstanceStart result;
    ULONG pid = 0;
    const Handle process(
        ::GetNamedPipeServerProcessId(pipe, &pid)
            ? ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, pid)
            : nullptr);
    // An answer from anybody else's program is not believed.
    if (!process || !sameUser(process.get(), me)) {
        result.problem = foreignPipe(name);
        return result;
    }
    // The running program may take the foreground only when the start allows it.
    if (request == InstanceRequest::Show) ::AllowSetForegroundWindow(pid);
    const Handle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!event) return result;
    OVERLAPPED io{};
    io.hEvent = event.get();
    char byte = static_cast<char>(request);
    bool answered = finish(pipe, io, ::WriteFile(pipe, &byte, 1, nullptr, &io), 1000);
    if (answered) {
        io = {};
        io.hEvent = event.get();
        answered = finish(pipe, io, ::ReadFile(pipe, &byte, 1, nullptr, &io), kAnswerMilliseconds);
    }
    result.passed = answered;
    result.unanswered = !answered;
    if (answered && request == InstanceRequest::Quit)
        result.ended = ::WaitForSingleObject(process.get(), kEndMilliseconds) == WAIT_OBJECT_0;
    return result;
}

}  // namespace

// One program: nothing is handed on.
std::vector<std::string> handOnInstance(InstanceServer) {
    return {};
}

std::optional<InstanceServer> takeHandedOnInstance(std::vector<std::string_view>&) {
    return std::nullopt;
}

std::string instanceSocketPath() {
    const std::wstring sid = sidText(tokenUser(::GetCurrentProcess()));
    return sid.empty() ? std::string() : utf8FromWide(pipeName(sid));
}

InstanceStart joinOrStartInstance(InstanceRequest request) {
    const std::vector<BYTE> me = tokenUser(::GetCurrentProcess());
    const std::wstring sid = sidText(me);
    InstanceStart result;
    if (sid.empty()) {
        result.problem = "der Benutzer dieses Programms ist nicht bekannt";
        return result;
    }
    const std::wstring name = pipeName(sid);
    const ULONGLONG until = ::GetTickCount64() + kConnectMilliseconds;
    for (;;) {
        const Handle pipe(::CreateFileW(
            name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
            FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr));
        if (pipe) return passOn(pipe.get(), request, me, name);
        const DWORD error = ::GetLastError();
        const ULONGLONG now = ::GetTickCount64();
        if (error == ERROR_FILE_NOT_FOUND) {
            if (request == InstanceRequest::Quit) return result;  // nothing runs
            if (HANDLE own = createFirstPipe(name, sid); own != INVALID_HANDLE_VALUE) {
                result.server.emplace(InstanceServer::ChannelPtr(new InstanceServer::Channel(own)));
                return result;
            }
            // Another start made the pipe in between: it is the one to reach.
            ::Sleep(10);
        } else if (error == ERROR_PIPE_BUSY) {
            if (now < until) ::WaitNamedPipeW(name.c_str(), static_cast<DWORD>(until - now));
        } else if (error == ERROR_ACCESS_DENIED) {
            result.problem = foreignPipe(name);
            return result;
        } else {
            result.problem = "die Pipe " + utf8FromWide(name) + " ist nicht zu öffnen (Fehler " +
                             std::to_string(error) + ")";
            return result;
        }
        if (::GetTickCount64() >= until) {
            result.unanswered = true;
            return result;
        }
    }
}

void InstanceServer::Close::operator()(Channel* channel) const noexcept {
    delete channel;
}

// An operation that fails at once never signals the event, so such a failure starts over
// right there.
InstanceServer::Channel::Channel(HANDLE ownPipe)
    : pipe(ownPipe), event(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    waitForStart();
}

InstanceServer::Channel::~Channel() {
    cancel();
    ::CloseHandle(pipe);
    ::CloseHandle(event);
}

void InstanceServer::Channel::begin() {
    io = {};
    io.hEvent = event;
    ::ResetEvent(event);
}

bool InstanceServer::Channel::started(BOOL done) {
    pending = done || ::GetLastError() == ERROR_IO_PENDING;
    return pending;
}

void InstanceServer::Channel::cancel() {
    if (!pending) return;
    ::CancelIoEx(pipe, &io);
    DWORD n = 0;
    ::GetOverlappedResult(pipe, &io, &n, TRUE);
    pending = false;
}

void InstanceServer::Channel::waitForStart() {
    step = Step::Connecting;
    connectedAtOnce = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        begin();
        if (started(::ConnectNamedPipe(pipe, &io))) return;
        if (::GetLastError() == ERROR_PIPE_CONNECTED) {
            connectedAtOnce = true;
            ::SetEvent(event);
            return;
        }
        ::DisconnectNamedPipe(pipe);  // a start that came and went before
    }
}

void InstanceServer::Channel::read() {
    begin();
    if (!started(::ReadFile(pipe, &byte, 1, nullptr, &io))) restart();
}

void InstanceServer::Channel::restart() {
    cancel();
    ::DisconnectNamedPipe(pipe);
    waitForStart();
}

std::optional<InstanceRequest> InstanceServer::Channel::serve() {
    DWORD n = 0;
    if (step == Step::Connecting && connectedAtOnce) {
        connectedAtOnce = false;
    } else if (!pending) {
        ::ResetEvent(event);
        return std::nullopt;
    } else if (!::GetOverlappedResult(pipe, &io, &n, FALSE)) {
        if (::GetLastError() == ERROR_IO_INCOMPLETE) return std::nullopt;
        // A start that went away, or the end of one that was served.
        pending = false;
        restart();
        return std::nullopt;
    } else {
        pending = false;
    }
    switch (step) {
        case Step::Connecting:
            step = Step::Reading;
            read();
            return std::nullopt;
        case Step::Reading: {
            if (n != 1) {
                restart();
                return std::nullopt;
            }
            const std::optional<InstanceRequest> request = requestOfByte(byte);
            const char answer = '1';
            begin();
            // A start that has given up waiting (gone before its answer) asks for nothing
            // any more.
            const bool answered =
                finish(pipe, io, ::WriteFile(pipe, &answer, 1, nullptr, &io), 500);
            pending = false;
            // The answer stays readable until the start closes its end.
            step = Step::Closing;
            read();
            return answered ? request : std::nullopt;
        }
        case Step::Closing:
            restart();
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace tagweiser::platform
