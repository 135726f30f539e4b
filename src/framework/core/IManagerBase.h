// What the plain managers and the component managers have in common.
#pragma once

namespace velmoria {

class IManagerBase {
public:
    virtual ~IManagerBase() = default;

    /// Runs OnInit, once.
    virtual void Init() = 0;
    virtual void OnInit() {}
    virtual void OnTerminate() {}

    /// For the manager's node: 0 shows it in listings of the scene, 1 hides it from them.
    virtual int GetHideFlag() const { return 1; }

    /// True, despite the name, when the manager's node survives scene loads.
    virtual bool DestoryOnLoad() const { return true; }
};

}  // namespace velmoria
