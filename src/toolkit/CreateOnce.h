#pragma once

#include <QPointer>

namespace orbilux {

// The one living instance of a window class (or of anything the window owns,
// such as its menu bar): made on the first request after none is alive. A
// request made while the new instance is being opened finds that instance.
template <typename T> class CreateOnce {
public:
    template <typename Make, typename Open> static T* get(Make make, Open open)
    {
        if (!holder()) {
            holder() = make();
            open(holder().data());
        }
        return holder();
    }
    template <typename Make> static T* get(Make make)
    {
        return get(make, [](T*) {});
    }
    static T* existing() { return holder(); }
    // Forgets the instance that is ending, so that the next request makes a
    // new one even before the old one is gone.
    static void release(T* instance)
    {
        if (holder() == instance)
            holder() = nullptr;
    }

private:
    static QPointer<T>& holder()
    {
        static QPointer<T> instance;
        return instance;
    }
};

} // namespace orbilux
