#pragma once
// Yes-or-no facts about a project's inputs and one of its load cases, which decide the
// equations, checks and report sections that apply. Always answered from the current inputs;
// the combined facts ask the simple ones through the virtual table, in the order written,
// stopping at the first that is false.

class CLoadSet;
class CUserInputsCIP;

class CTzqConditions {
public:
    CTzqConditions() = default;
    virtual ~CTzqConditions() = default;

    // Not owned.
    void SetInputs(const CUserInputsCIP* inputs, const CLoadSet* loadSet);
    const CUserInputsCIP* GetInputs() const { return m_inputs; }
    const CLoadSet* GetLoadSet() const { return m_loadSet; }

    virtual bool IsCsa04() const;
    virtual bool IsCsa() const;
    virtual bool IsAci() const;
    virtual bool IsCantilever() const;
    virtual bool HasTwoCurtains() const;
    virtual bool IsRestrained() const;
    virtual bool HasHeelBars() const;
    virtual bool HasHeelTransverseBars() const;
    virtual bool HasToeBars() const;
    virtual bool HasToeTransverseBars() const;
    virtual bool IsStemReinforced() const;
    // A single stem is concrete; a stem of sections unless every section it has is masonry.
    virtual bool HasConcreteStem() const;
    virtual bool HasStemLapSplice() const;
    virtual bool HasStemBarCutoff() const;
    virtual bool HasStemHorizontalBars() const;
    virtual bool IsMultiSectionStem() const;
    virtual bool IsSlidingChecked() const;
    // The load case's facts are false without a load case.
    virtual bool HasPassivePressure() const;
    virtual bool HasWater() const;
    virtual bool HasSurcharge() const;
    virtual bool HasLateralPressure() const;
    virtual bool HasSeismic() const;
    virtual bool HasLineOrStripSurcharge() const;
    virtual bool HasLineSurcharge() const;
    virtual bool HasStripSurcharge() const;
    virtual bool HasProjectNote() const;
    // Two adjacent concrete sections among those the stem has.
    virtual bool HasConcreteToConcreteJoint() const;
    virtual bool HasOneCurtain() const;
    virtual bool HasTwoCurtainsSingleStem() const;
    virtual bool NotTwoCurtainsSingleStem() const;
    virtual bool HasHeelBarsAci() const;
    virtual bool HasHeelBarsAciBefore19() const;
    virtual bool HasHeelTransverseBarsAci() const;
    virtual bool HasHeelTransverseBarsCsa() const;
    virtual bool HasToeBarsAci() const;
    virtual bool HasToeBarsAciBefore19() const;
    virtual bool HasToeTransverseBarsAci() const;
    virtual bool HasToeTransverseBarsCsa() const;
    virtual bool IsConcreteStemReinforced() const;
    virtual bool HasConcreteStemLapSplice() const;
    virtual bool HasStemHorizontalBarsAci() const;
    virtual bool HasStemHorizontalBarsCsa() const;
    virtual bool HasConcreteStemHorizontalBarsAci() const;
    virtual bool HasConcreteStemHorizontalBarsCsa() const;
    virtual bool HasConcreteStemHorizontalBars() const;
    virtual bool IsConcreteStemReinforcedAci() const;
    virtual bool IsConcreteStemReinforcedAciBefore19() const;
    virtual bool IsConcreteStemReinforcedCsa() const;
    virtual bool IsStemUnreinforced() const;
    virtual bool NoPassivePressure() const;
    virtual bool NoWater() const;
    virtual bool NoSurcharge() const;
    virtual bool NoLateralPressure() const;
    virtual bool NoSeismic() const;
    virtual bool NoLineOrStripSurcharge() const;

private:
    int ConcreteCode() const;
    bool IsBeforeAci19() const;
    // The sections of a stem of sections, of those the wall counts, that it has.
    int PresentSectionCount() const;

    const CUserInputsCIP* m_inputs = nullptr;
    const CLoadSet* m_loadSet = nullptr;
};
