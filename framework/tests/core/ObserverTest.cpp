#include "framework/core/Observer.h"
#include "framework/core/ObserverIntermediary.h"
#include "framework/core/Subject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records every notification into a shared log and runs an optional reaction.
class CRecorder : public CObserver {
public:
    CRecorder(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override
    {
        m_log.push_back(m_name + ":" + std::to_string(hint) + "," + std::to_string(first) + "," + std::to_string(second));
        m_lastSender = sender;
        if (m_reaction)
            m_reaction();
    }
    std::function<void()> m_reaction;
    CSubject* m_lastSender = nullptr;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

// A subject that is also an observer and passes what it hears to its own observers.
class CRelay : public CSubject, public CObserver {
public:
    void Update(int, CSubject*, int hint, DWORD_PTR first, DWORD_PTR second) override { Notify(hint, first, second); }
};

} // namespace

TEST(Observer, NotifiesInAttachOrderOnceEach)
{
    std::vector<std::string> log;
    CSubject subject;
    CRecorder a("a", log), b("b", log);
    EXPECT_EQ(subject.Notify(1, 0, 0), 0);
    EXPECT_TRUE(subject.Attach(&a));
    EXPECT_TRUE(subject.Attach(&b));
    EXPECT_FALSE(subject.Attach(&a));
    EXPECT_FALSE(subject.Attach(nullptr));
    EXPECT_EQ(subject.Notify(36, 4, 0), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:36,4,0", "b:36,4,0"}));
    EXPECT_EQ(a.m_lastSender, &subject);
}

TEST(Observer, DetachDuringTheWalkSkipsTheObserverThatMovedDown)
{
    std::vector<std::string> log;
    CSubject subject;
    CRecorder a("a", log), b("b", log), c("c", log);
    subject.Attach(&a);
    subject.Attach(&b);
    subject.Attach(&c);
    a.m_reaction = [&] { subject.Detach(&a); };
    EXPECT_EQ(subject.Notify(13, 0, 0), 2);
    // b moved into a's place and is skipped this time.
    EXPECT_EQ(log, (std::vector<std::string>{"a:13,0,0", "c:13,0,0"}));
    log.clear();
    subject.Notify(13, 0, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"b:13,0,0", "c:13,0,0"}));
    EXPECT_EQ(a.GetSubjectCount(), 0);
}

TEST(Observer, DeliveryIsDepthFirst)
{
    std::vector<std::string> log;
    CSubject top;
    CRelay middle;
    CRecorder deep("deep", log), late("late", log);
    top.Attach(&middle);
    top.Attach(&late);
    middle.Attach(&deep);
    top.Notify(10, 2, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"deep:10,2,0", "late:10,2,0"}));
}

TEST(Observer, EitherSideMayDieFirst)
{
    std::vector<std::string> log;
    CSubject s1, s2;
    auto s3 = std::make_unique<CSubject>();
    {
        CRecorder observer("o", log);
        s1.Attach(&observer);
        s2.Attach(&observer);
        s3->Attach(&observer);
        s3.reset();
        EXPECT_EQ(observer.GetSubjectCount(), 2);
    }
    EXPECT_EQ(s1.GetObserverCount(), 0);
    EXPECT_EQ(s2.GetObserverCount(), 0);
    EXPECT_EQ(s1.Notify(1, 0, 0), 0);
}

TEST(Observer, IntermediaryForwardsBeforeItsCallable)
{
    std::vector<std::string> log;
    CSubject source;
    CObserverIntermediary intermediary;
    CRecorder listener("listener", log);
    intermediary.Attach(&listener);
    intermediary.SetCallable([&](DWORD_PTR hint, DWORD_PTR first, DWORD_PTR) {
        log.push_back("callable:" + std::to_string(hint) + "," + std::to_string(first));
    });
    source.Attach(&intermediary);
    source.Notify(13, 7, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"listener:13,7,0", "callable:13,7"}));
    EXPECT_EQ(listener.m_lastSender, static_cast<CSubject*>(&intermediary));
}

TEST(Observer, IntermediaryWithoutCallableRaises)
{
    CSubject source;
    CObserverIntermediary intermediary;
    source.Attach(&intermediary);
    EXPECT_THROW(source.Notify(13, 0, 0), std::bad_function_call);
}
