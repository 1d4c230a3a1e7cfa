/*
 * Gives tests a print job on a scratch copy of the sample printer, with short ways to its session,
 * PPD and ticket. Options are applied to the current job, while a change to the PPD replaces that
 * job.
 */
#pragma once

#include "core/ppd/Session.h"
#include "platform/printing/TicketKeys.h"
#include "tests/support/ScratchPrinter.h"

#include <gtest/gtest.h>

namespace test {

/// A job on the sample printer, without a dialog.
class JobFixture : public testing::Test {
protected:
    using StringView = core::StringView;

    core::PrintSession session() const { return m_job->session(); }
    ppd_file_t* ppd() const { return &m_job->ppd(); }
    const platform::Ticket& settings() const { return m_job->printSettings(); }
    const platform::Ticket& pageFormat() const { return m_job->pageFormat(); }
    core::Dictionary choices() const { return m_job->ppdDictionary(); }

    // A failed assertion leaves this helper only; the calling test runs on.
    void apply(StringView name, StringView value) const { ASSERT_TRUE(m_job->applyOption(name, value)); }

    // These two start a new job.
    void changePpd(std::string_view text, std::string_view by)
    {
        // The file is changed first, as the new job is made from it. Options applied to the old
        // job are lost, and pointers from ppd() must be fetched again.
        m_scratch.replaceInPpd(text, by);
        m_job = m_scratch.createJob();
    }
    void addToPpd(std::string_view lines)
    {
        m_scratch.appendToPpd(lines);
        m_job = m_scratch.createJob();
    }

    ScratchPrinter m_scratch;
    // Must stay below m_scratch, which makes it.
    std::unique_ptr<platform::PrintJob> m_job = m_scratch.createJob();
};

} // namespace test
