/*
 * Shows progress, slider and up-down controls as Qt widgets. ShowControlChange ignores its flags
 * and copies the range and position from the control's state, or does nothing when there is no
 * state. User input travels the other way, through UserMoveSlider and UserStepSpin. The slider and
 * spin peers block signals while copying, so that the layer's own updates do not return as user
 * input.
 */
#include "platform/qt/QtControlPeer.h"

#include "platform/wnd/Controls.h"
#include "platform/wnd/ProgressCtrl.h"
#include "platform/wnd/SliderCtrl.h"
#include "platform/wnd/SpinButtonCtrl.h"

#include <QProgressBar>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>

namespace {

class CQtProgressPeer : public CQtControlPeer {
public:
    explicit CQtProgressPeer(HWND window) : CQtControlPeer(window, std::make_unique<QProgressBar>()), m_bar(static_cast<QProgressBar*>(m_widget.get()))
    {
        m_bar->setTextVisible(false);
        Attach({m_bar});
        m_bar->setFocusPolicy(Qt::NoFocus);
    }

    void ShowControlChange(UINT) override
    {
        if (const TProgressState* state = ControlStateOf<TProgressState>(m_window)) {
            // A moving marquee is Qt's busy bar.
            const bool busy = state->marqueeOn && (m_style & PBS_MARQUEE);
            // QProgressBar turns busy when both limits are 0. A range of 0 to 100 therefore
            // becomes 0 to 0, but only while the marquee is on and the style has PBS_MARQUEE.
            m_bar->setRange(busy ? 0 : state->lower, busy ? 0 : state->upper);
            // Set after the range, because QProgressBar ignores a value outside its current
            // limits.
            m_bar->setValue(state->position);
        }
    }

protected:
    void ApplyStyle(DWORD style) override
    {
        m_style = style;
        // The style decides whether a marquee may show, so the range is worked out again.
        ShowControlChange(CONTROL_VALUES);
    }

private:
    QProgressBar* m_bar;
    // Kept from the last ApplyStyle, since ShowControlChange needs it when only the state changes.
    DWORD m_style = 0;
};

class CQtSliderPeer : public CQtControlPeer {
public:
    explicit CQtSliderPeer(HWND window) : CQtControlPeer(window, std::make_unique<QSlider>()), m_slider(static_cast<QSlider*>(m_widget.get()))
    {
        m_slider->setTickPosition(QSlider::TicksBelow);
        QObject::connect(m_slider, &QSlider::valueChanged, m_slider, [this](int value) { UserMoveSlider(m_window, value); });
        Attach({m_slider});
    }

    void ShowControlChange(UINT) override
    {
        const TSliderState* state = ControlStateOf<TSliderState>(m_window);
        if (state == nullptr)
            return;
        // setRange can clamp the value and emit valueChanged, which would reach UserMoveSlider as
        // if the user had dragged.
        const QSignalBlocker blocker(m_slider);
        m_slider->setRange(state->minimum, state->maximum);
        m_slider->setValue(state->position);
    }

protected:
    void ApplyStyle(DWORD style) override { m_slider->setOrientation((style & TBS_VERT) ? Qt::Vertical : Qt::Horizontal); }

private:
    QSlider* m_slider;
};

// The up-down's arrows step the position; its field shows it.
class CQtSpinPeer : public CQtControlPeer {
public:
    explicit CQtSpinPeer(HWND window) : CQtControlPeer(window, std::make_unique<QSpinBox>()), m_spin(static_cast<QSpinBox*>(m_widget.get()))
    {
        QObject::connect(m_spin, &QSpinBox::valueChanged, m_spin, [this](int value) {
            const TSpinState* state = ControlStateOf<TSpinState>(m_window);
            // The layer wants a step, not a value, and a reversed range flips its sign. At
            // position 4 with limits 0 to 10, moving to 5 reports 1; with lower 10 and upper 0 the
            // same move reports 4 - 5 = -1.
            if (state != nullptr)
                UserStepSpin(m_window, state->upper >= state->lower ? value - state->position : state->position - value);
        });
        Attach({m_spin});
    }

    void ShowControlChange(UINT) override
    {
        const TSpinState* state = ControlStateOf<TSpinState>(m_window);
        if (state == nullptr)
            return;
        const QSignalBlocker blocker(m_spin);
        // QSpinBox needs its minimum first, while an up-down may have lower above upper; the
        // handler above restores the direction.
        m_spin->setRange(std::min(state->lower, state->upper), std::max(state->lower, state->upper));
        m_spin->setValue(state->position);
    }

private:
    QSpinBox* m_spin;
};

} // namespace

std::unique_ptr<CQtPeer> MakeQtProgressPeer(HWND window)
{
    return std::make_unique<CQtProgressPeer>(window);
}

std::unique_ptr<CQtPeer> MakeQtSliderPeer(HWND window)
{
    return std::make_unique<CQtSliderPeer>(window);
}

std::unique_ptr<CQtPeer> MakeQtSpinPeer(HWND window)
{
    return std::make_unique<CQtSpinPeer>(window);
}
