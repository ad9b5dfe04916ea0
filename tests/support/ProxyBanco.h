#pragma once

// A TCP relay between the module and the test cluster's unix socket, on a
// thread of its own (the module's statements block the test's thread), so a
// test can do to one client what a server restart or an outage does without
// touching the cluster the other test programs share:
// - derrubar(): every open connection is cut (the client reads end of file,
//   as after a restart; the server's backend finds its client gone and rolls
//   its transaction back);
// - ausente(true): new connections are closed as soon as they arrive, as
//   while the server is down; ausente(false) brings it back.

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace desossa::teste {

class ProxyBanco
{
public:
    // `socketUnix`: the server's socket file (FOLDER/.s.PGSQL.5432).
    explicit ProxyBanco(std::string socketUnix) : m_alvo(std::move(socketUnix))
    {
        m_escuta = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int um = 1;
        ::setsockopt(m_escuta, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_escuta, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_escuta, 64);
        socklen_t n = sizeof a;
        ::getsockname(m_escuta, reinterpret_cast<sockaddr*>(&a), &n);
        m_porta = ntohs(a.sin_port);
        if (::pipe2(m_aviso, O_CLOEXEC) != 0)
            m_aviso[0] = m_aviso[1] = -1;
        m_fio = std::thread([this] { laco(); });
    }
    ~ProxyBanco()
    {
        m_parar = true;
        acordar();
        m_fio.join();
        for (auto& [a, b] : m_pares) {
            ::close(a);
            ::close(b);
        }
        ::close(m_escuta);
        ::close(m_aviso[0]);
        ::close(m_aviso[1]);
    }

    unsigned short porta() const { return m_porta; }

    // Cuts every open connection; returns when they are closed.
    void derrubar()
    {
        std::unique_lock trava(m_mutex);
        m_derrubar = true;
        acordar();
        m_feito.wait(trava, [this] { return !m_derrubar; });
    }
    void ausente(bool a)
    {
        m_ausente = a;
        if (a)
            derrubar();
    }
    int aceitas() const { return m_aceitas; }

private:
    void acordar()
    {
        const char c = 1;
        [[maybe_unused]] auto r = ::write(m_aviso[1], &c, 1);
    }
    void fecharTudo()
    {
        for (auto& [a, b] : m_pares) {
            ::shutdown(a, SHUT_RDWR);
            ::shutdown(b, SHUT_RDWR);
            ::close(a);
            ::close(b);
        }
        m_pares.clear();
    }
    int conectarAlvo()
    {
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un u{};
        u.sun_family = AF_UNIX;
        std::strncpy(u.sun_path, m_alvo.c_str(), sizeof u.sun_path - 1);
        if (::connect(s, reinterpret_cast<sockaddr*>(&u), sizeof u) != 0) {
            ::close(s);
            return -1;
        }
        return s;
    }
    // Everything that is readable on `de` goes to `para`; false at end of file or error.
    static bool passar(int de, int para)
    {
        char buf[16384];
        const ssize_t n = ::recv(de, buf, sizeof buf, 0);
        if (n <= 0)
            return false;
        for (ssize_t feito = 0; feito < n;) {
            const ssize_t w = ::send(para, buf + feito, size_t(n - feito), MSG_NOSIGNAL);
            if (w <= 0)
                return false;
            feito += w;
        }
        return true;
    }
    void laco()
    {
        while (!m_parar) {
            std::vector<pollfd> fds{{m_escuta, POLLIN, 0}, {m_aviso[0], POLLIN, 0}};
            for (auto& [a, b] : m_pares) {
                fds.push_back({a, POLLIN, 0});
                fds.push_back({b, POLLIN, 0});
            }
            if (::poll(fds.data(), fds.size(), 200) < 0 && errno != EINTR)
                break;
            if (fds[1].revents) {
                char c[64];
                [[maybe_unused]] auto r = ::read(m_aviso[0], c, sizeof c);
            }
            {
                std::lock_guard trava(m_mutex);
                if (m_derrubar) {
                    fecharTudo();
                    m_derrubar = false;
                    m_feito.notify_all();
                    continue;
                }
            }
            if (fds[0].revents & POLLIN) {
                const int c = ::accept4(m_escuta, nullptr, nullptr, SOCK_CLOEXEC);
                if (c >= 0) {
                    const int s = m_ausente ? -1 : conectarAlvo();
                    if (s < 0) {
                        ::close(c);
                    } else {
                        m_pares.emplace_back(c, s);
                        ++m_aceitas;
                    }
                }
            }
            std::vector<size_t> mortos;
            for (size_t i = 0; i < m_pares.size(); ++i) {
                const pollfd& a = fds[2 + 2 * i];
                const pollfd& b = fds[3 + 2 * i];
                bool vivo = true;
                if (a.revents)
                    vivo = passar(a.fd, b.fd);
                if (vivo && b.revents)
                    vivo = passar(b.fd, a.fd);
                if (!vivo)
                    mortos.push_back(i);
            }
            for (auto i = mortos.rbegin(); i != mortos.rend(); ++i) {
                ::close(m_pares[*i].first);
                ::close(m_pares[*i].second);
                m_pares.erase(m_pares.begin() + std::ptrdiff_t(*i));
            }
        }
    }

    std::string m_alvo;
    int m_escuta = -1;
    int m_aviso[2] = {-1, -1};
    unsigned short m_porta = 0;
    std::thread m_fio;
    std::mutex m_mutex;
    std::condition_variable m_feito;
    std::vector<std::pair<int, int>> m_pares;
    std::atomic<bool> m_parar{false}, m_ausente{false};
    bool m_derrubar = false;
    std::atomic<int> m_aceitas{0};
};

} // namespace desossa::teste
