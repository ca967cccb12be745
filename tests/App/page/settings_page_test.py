"""The settings page in a real browser: headless Chromium driven by
Selenium, one program and one temporary container per test. Elements are
found by their role and accessible name, results read from the page, its
live regions and the settings file. The token, Host and Origin checks and
the launch rules are tried with curl against the same program.

Run with Debian's /usr/bin/python3 (it has python3-selenium):
  settings_page_test.py --program build/dev/App/parlandor-voices [--figures]
"""
import argparse
import base64
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from selenium import webdriver
from selenium.common.exceptions import StaleElementReferenceException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

PROGRAM = None
FIGURES = False
# How long a step may take before the test gives up on it: generous, since
# the machine may be busy (a loaded one took minutes over the whole run).
# Every wait is for a condition, so a quick machine waits no longer.
PATIENCE = 30

# Where each role's elements can be; the role and name are the browser's own.
CANDIDATES = {
    'combobox': 'select',
    'slider': 'input[type=range]',
    'checkbox': 'input[type=checkbox]',
    'button': 'button',
    'heading': 'h1, h2, h3',
    'textbox': 'textarea, input[type=text]',
    'searchbox': 'input[type=search]',
    'link': 'a',
    'dialog': 'dialog',
    'alertdialog': 'dialog',
    'group': '[role=group]',
}


def private_environment(root):
    """The environment with a home and XDG folders of the test's own under
    root, so that neither the browser nor the program writes into the
    user's (~/.config/chromium, ~/.cache/dconf)."""
    env = dict(os.environ)
    env.pop('DBUS_SESSION_BUS_ADDRESS', None)
    for name, sub in (('HOME', 'home'), ('XDG_CONFIG_HOME', 'home/.config'), ('XDG_CACHE_HOME', 'home/.cache'),
                      ('XDG_DATA_HOME', 'home/.local/share'), ('XDG_STATE_HOME', 'home/.local/state'),
                      ('XDG_RUNTIME_DIR', 'runtime')):
        path = os.path.join(root, sub)
        os.makedirs(path, mode=0o700, exist_ok=True)
        env[name] = path
    return env


def browser(root):
    """Headless Chromium with a profile and XDG folders under root."""
    options = webdriver.ChromeOptions()
    for a in ('--headless=new', '--disable-gpu', '--autoplay-policy=no-user-gesture-required',
              '--disable-dev-shm-usage', '--no-first-run', '--use-fake-device-for-media-stream',
              '--user-data-dir=' + os.path.join(root, 'profile')):
        options.add_argument(a)
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    options.binary_location = '/usr/bin/chromium'
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver', env=private_environment(root)), options=options)


class Program:
    """parlandor-voices on its own container, its address read from its output."""

    def __init__(self, container, *args, env=None):
        env = dict(env or private_environment(os.path.join(container, 'user')), PARLANDOR_GROUP_CONTAINER=container)
        self.process = subprocess.Popen([PROGRAM, *args], env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        self.launched = time.time()
        line = self.process.stdout.readline()
        match = re.match(r'Parlandor Voices: (http://127\.0\.0\.1:(\d+)/\?token=([0-9a-f]+))$', line.strip())
        if not match:
            self.stop()
            raise AssertionError('no address printed: %r %r' % (line, self.process.stderr.read()))
        self.address, self.port, self.token = match.group(1), int(match.group(2)), match.group(3)

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(PATIENCE)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process.stdout.close()
        self.process.stderr.close()


def curl(*args):
    """The status code and body of one curl call."""
    out = subprocess.run(['curl', '-s', '-w', '\n%{http_code}', *args], capture_output=True, text=True,
                         timeout=PATIENCE).stdout
    body, _, code = out.rpartition('\n')
    return int(code), body


class PageTest(unittest.TestCase):
    def setUp(self):
        self.container = tempfile.mkdtemp(prefix='pv-page-')
        self.addCleanup(shutil.rmtree, self.container, True)
        self.driver = browser(os.path.join(self.container, 'browser'))
        self.addCleanup(self.driver.quit)
        # The browser first, so that launch-to-drawn counts the program and the page only.
        self.program = Program(self.container)
        self.addCleanup(self.program.stop)
        self.driver.get(self.program.address)
        self.wait_for(lambda: self.driver.execute_script('return window.pvState !== undefined'))
        drawn = self.driver.execute_script('return (performance.timeOrigin + window.pvFigures.firstDrawn) / 1000')
        self.launch_to_drawn = drawn - self.program.launched

    # --- finding and reading --------------------------------------------
    def wait_for(self, condition, timeout=PATIENCE):
        return WebDriverWait(self.driver, timeout, poll_frequency=0.05).until(lambda d: condition())

    def by_role(self, role, name):
        for _ in range(5):  # a list drawn anew meanwhile: look again
            try:
                for element in self.driver.find_elements(By.CSS_SELECTOR, CANDIDATES[role]):
                    if element.aria_role == role and element.accessible_name == name and element.is_displayed():
                        return element
                break
            except StaleElementReferenceException:
                continue
        raise AssertionError('no %s named %r' % (role, name))

    def press(self, role, name):
        # The page draws from the server's events, so an element found a
        # moment ago may have been drawn anew: find it again and press it.
        deadline = time.monotonic() + PATIENCE
        while True:
            try:
                self.by_role(role, name).click()
                return
            except (StaleElementReferenceException, AssertionError):
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.05)

    def shown(self, role, name):
        try:
            self.by_role(role, name)
            return True
        except AssertionError:
            return False

    def settings(self):
        path = os.path.join(self.container, 'Library', 'Preferences')
        for root, _, files in os.walk(self.container):
            for f in files:
                if f.endswith('.json') and 'Dictionar' not in root:
                    with open(os.path.join(root, f)) as h:
                        try:
                            data = json.load(h)
                        except ValueError:
                            continue
                    if isinstance(data, dict):
                        return data
        return {}

    def announced(self):
        return self.driver.execute_script('return window.pvAnnounced || []')

    def state(self):
        return self.driver.execute_script('return window.pvState')

    def settle(self, condition, timeout=PATIENCE):
        self.wait_for(condition, timeout)

    def set_range(self, element, value):
        self.driver.execute_script(
            "arguments[0].value = arguments[1]; arguments[0].dispatchEvent(new Event('input'));"
            "arguments[0].dispatchEvent(new Event('change'));", element, value)

    # --- the settings screen --------------------------------------------
    def test_sections_and_voice_dials(self):
        headings = [h.get_attribute('textContent') for h in self.driver.find_elements(By.CSS_SELECTOR, 'h1, h2')]
        self.assertEqual(headings, ['Kavro Voices', 'Voice', 'Voice settings', 'Preview',
                                    'Pronunciation dictionary', 'This build'])
        self.assertEqual(Select(self.by_role('combobox', 'Language')).first_selected_option.text,
                         'English (United States)')
        head = self.by_role('slider', 'Head size')
        self.assertEqual(head.get_attribute('aria-valuetext'), '50 of 100')
        speed = self.by_role('slider', 'Speed at the default rate')
        self.assertEqual(speed.get_attribute('aria-valuetext'), '50 of 250')
        caption = self.driver.find_element(By.CSS_SELECTOR, '#dial-speed-box .caption')
        self.assertEqual(caption.text, 'Speed at the default rate: 50 of 250')
        self.assertEqual(caption.get_attribute('aria-hidden'), 'true')
        reset = self.by_role('button', 'Reset to defaults')
        self.assertFalse(reset.is_enabled())
        self.assertEqual(self.by_role('textbox', 'Text to speak').get_attribute('value'),
                         'This is Tovin, natively on Linux.')
        self.assertNotIn('voice.tovin', self.settings())

        self.set_range(head, 70)
        self.settle(lambda: 'voice.tovin' in self.settings())
        self.settle(lambda: reset.is_enabled())
        self.assertEqual(head.get_attribute('aria-valuetext'), '70 of 100')
        reset.click()
        self.settle(lambda: 'voice.tovin' not in self.settings())
        self.settle(lambda: not reset.is_enabled())

        rate = self.by_role('slider', 'Speaking rate')
        self.set_range(rate, 0.35)
        self.settle(lambda: rate.get_attribute('aria-valuetext').startswith('35 percent, '))

        text = self.by_role('textbox', 'Text to speak')
        text.clear()
        text.send_keys('   ')
        self.settle(lambda: not self.by_role('button', 'Preview').is_enabled())

    def test_slider_keys_at_auto_repeat_speed_and_reset_focus(self):
        # Eight presses as fast as a key repeats: each one counts, whatever
        # the server's answers to the earlier ones say meanwhile.
        head = self.by_role('slider', 'Head size')
        self.driver.execute_script('arguments[0].focus()', head)
        start, step = int(head.get_attribute('value')), int(head.get_attribute('step'))
        want = start + 8 * step
        self.assertLessEqual(want, 100)
        for i in range(8):
            head.send_keys(Keys.ARROW_RIGHT)
            time.sleep((0, 0.01, 0.02, 0.033)[i % 4])

        def stored():
            data = self.settings().get('voice.tovin')
            return json.loads(base64.b64decode(data['$data'])).get('headSize') if data else None
        self.settle(lambda: stored() == want)
        time.sleep(0.3)  # the last answers
        self.assertEqual(int(head.get_attribute('value')), want)
        self.assertEqual(head.get_attribute('aria-valuetext'), '%d of 100' % want)
        # An answer to an earlier press, late: the focused slider keeps the
        # user's value and text, and takes the server's once left.
        self.driver.execute_script("pv.value(arguments[0], arguments[1]);"
                                   "pv.valueText(arguments[0], arguments[1], 'late')", head, start)
        self.assertEqual(int(head.get_attribute('value')), want)
        self.assertEqual(head.get_attribute('aria-valuetext'), '%d of 100' % want)
        self.driver.execute_script("arguments[0].blur()", head)
        self.assertEqual(int(head.get_attribute('value')), start)
        # Reset disables itself; the focus goes on to the first setting.
        reset = self.by_role('button', 'Reset to defaults')
        self.settle(lambda: reset.is_enabled())
        reset.click()
        self.settle(lambda: not reset.is_enabled())
        active = self.driver.switch_to.active_element
        self.assertEqual(active.aria_role, 'slider')
        self.assertEqual(active.get_attribute('id'), self.driver.find_element(By.CSS_SELECTOR, '#dials input').get_attribute('id'))

    def test_settings_file_damage_is_shown(self):
        path = next(os.path.join(r, f) for r, _, fs in os.walk(self.container) for f in fs
                    if f.endswith('.json') and 'Preferences' in r)
        with open(path, 'w') as f:
            f.write('{"output.rateHz": 22050, "tone.equalizer": "bri')
        self.driver.refresh()
        self.wait_for(lambda: self.driver.execute_script('return window.pvState !== undefined'))
        self.driver.execute_script("document.dispatchEvent(new Event('visibilitychange'))")
        problem = self.driver.find_element(By.ID, 'settings-problem')
        self.settle(lambda: problem.is_displayed())
        self.assertIn('is damaged', problem.text)
        self.assertEqual(problem.get_attribute('role'), 'alert')

    def test_preview_plays_in_the_browser(self):
        Select(self.by_role('combobox', 'Sample rate')).select_by_visible_text(
            next(o.text for o in Select(self.by_role('combobox', 'Sample rate')).options if '22' in o.text))
        self.settle(lambda: self.settings().get('output.rateHz') == 22050)
        self.press('button', 'Preview')
        self.settle(lambda: self.driver.execute_script("return (window.pvFigures.playing || 0) > 0"), 60)
        self.assertEqual(self.state()['preview']['status'], '')
        if FIGURES:
            f = self.driver.execute_script('return window.pvFigures')
            print('figure: launch to first state drawn %.0f ms' % (self.launch_to_drawn * 1000), file=sys.stderr)
            print('figure: Preview pressed to playback started %.0f ms (22050 Hz)' % f['previewToPlayback'],
                  file=sys.stderr)

    def test_output_options(self):
        self.assertFalse(self.shown('checkbox', 'Mellow mode'), 'not at 11025 Hz')
        rate = Select(self.by_role('combobox', 'Sample rate'))
        labels = [o.text for o in rate.options]
        self.assertEqual(len(labels), 7)
        rate.select_by_index(2)  # 16000
        self.settle(lambda: self.shown('checkbox', 'Mellow mode'))
        self.assertFalse(self.shown('slider', 'Treble'))
        Select(self.by_role('combobox', 'Equalizer')).select_by_visible_text('Custom')
        self.settle(lambda: self.shown('slider', 'Treble'))
        treble = self.by_role('slider', 'Treble')
        self.set_range(treble, 3)
        self.settle(lambda: treble.get_attribute('aria-valuetext') == 'plus 3 decibels')
        self.assertEqual(self.driver.find_element(By.ID, 'treble-caption').text, 'Treble: +3 dB')
        Select(self.by_role('combobox', 'Equalizer')).select_by_visible_text('Off')
        self.settle(lambda: not self.shown('slider', 'Treble'))
        s = self.settings()
        self.assertNotIn('tone.equalizer', s)
        self.assertEqual(s.get('tone.trebleDB'), 3)

        phrase = self.by_role('checkbox', 'Phrase prediction')
        self.assertTrue(phrase.is_selected())
        phrase.click()
        self.settle(lambda: self.settings().get('engine.phrasePrediction') is False)
        self.press('checkbox', 'Enable backquote voice tags')
        self.settle(lambda: self.settings().get('engine.voiceTags') is True)
        Select(self.by_role('combobox', 'Shorten pauses')).select_by_visible_text('Only at end of text')
        self.settle(lambda: self.settings().get('engine.shortenPauses') == 'end')
        Select(self.by_role('combobox', 'Screen reader pauses')).select_by_visible_text('Minimal')
        self.settle(lambda: self.settings().get('engine.voiceOverPauses') == 'minimal')
        self.assertTrue(self.driver.find_element(By.ID, 'engine').text.startswith('Speech engine: '))

    def test_dictionary_section(self):
        self.assertFalse(self.shown('heading', 'Downloaded dictionaries'))
        Select(self.by_role('combobox', 'Dictionary source')).select_by_visible_text('Custom')
        self.settle(lambda: self.shown('textbox', 'GitHub link'))
        use = self.by_role('button', 'Use this link')
        self.assertFalse(use.is_enabled())
        link = self.by_role('textbox', 'GitHub link')
        link.send_keys('not a link')
        self.settle(lambda: use.is_enabled())
        use.click()
        # The updater answers through its status, which is shown and announced.
        self.settle(lambda: self.driver.find_element(By.ID, 'dict-status').is_displayed())
        status = self.driver.find_element(By.ID, 'dict-status').text
        self.settle(lambda: status in [a['text'] for a in self.announced()])
        Select(self.by_role('combobox', 'Dictionary source')).select_by_index(0)
        self.settle(lambda: not self.shown('textbox', 'GitHub link'))
        self.assertFalse(self.shown('combobox', 'Check for updates'))
        self.press('checkbox', 'Update automatically')
        self.settle(lambda: self.shown('combobox', 'Check for updates'))

    def test_two_tabs_see_each_others_changes(self):
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window('tab')
        self.driver.get(self.program.address)
        self.wait_for(lambda: self.driver.execute_script('return window.pvState !== undefined'))
        self.press('checkbox', 'Enable backquote voice tags')
        self.driver.switch_to.window(first)
        self.settle(lambda: self.by_role('checkbox', 'Enable backquote voice tags').is_selected())
        # The store is written after the other tab is told: on a busy
        # machine the file may lag the page by a moment.
        self.settle(lambda: self.settings().get('engine.voiceTags') is True)

    # --- the dictionary editor ------------------------------------------
    def open_editor(self):
        self.press('link', 'Dictionary entries')
        self.wait_for(lambda: '/editor' in self.driver.current_url)
        self.wait_for(lambda: self.driver.execute_script(
            'return window.pvState !== undefined && window.pvState.loading === false'))

    def test_editor_add_duplicate_and_delete(self):
        self.open_editor()
        self.assertTrue(self.shown('heading', 'Your entries, 0'))
        self.assertEqual(self.driver.find_element(By.ID, 'mine-empty').text, 'None yet.')
        self.assertTrue(self.driver.find_element(By.ID, 'footer').text.startswith(
            'Your entries always apply, and updates never change them.'))
        search = self.by_role('searchbox', 'Search words')
        search.send_keys('  kavro  ')
        self.press('button', 'Add a word')
        self.settle(lambda: self.shown('dialog', 'Add a word'))
        self.assertEqual(self.by_role('textbox', 'Word').get_attribute('value'), 'kavro')
        self.assertEqual(self.driver.switch_to.active_element.get_attribute('id'), 'sheet-word')
        self.assertEqual(Select(self.by_role('combobox', 'Kind')).first_selected_option.text, 'Whole word')
        self.by_role('textbox', 'Pronounced as').send_keys('kah vro')
        self.press('button', 'Save')
        self.settle(lambda: not self.shown('dialog', 'Add a word'))
        self.settle(lambda: 'Added kavro.' in [a['text'] for a in self.announced()])
        search.send_keys(Keys.CONTROL, 'a')
        search.send_keys(Keys.DELETE)
        self.settle(lambda: self.shown('heading', 'Your entries, 1'))
        self.press('button', 'Add a word')
        self.settle(lambda: self.shown('dialog', 'Add a word'))
        self.by_role('textbox', 'Word').send_keys('kavro')
        self.by_role('textbox', 'Pronounced as').send_keys('kay vro')
        self.press('button', 'Save')
        self.settle(lambda: self.shown('alertdialog', 'Already an entry for kavro'))
        self.assertEqual(self.driver.find_element(By.ID, 'duplicate-message').text,
                         'Pronounced kah vro. Edit it instead?')
        self.press('button', 'Edit existing')
        self.settle(lambda: self.shown('dialog', 'Edit kavro'))
        self.settle(lambda: 'Editing kavro.' in [a['text'] for a in self.announced()])
        self.assertEqual(self.by_role('textbox', 'Pronounced as').get_attribute('value'), 'kay vro')
        self.press('button', 'Save')
        self.settle(lambda: 'Saved kavro.' in [a['text'] for a in self.announced()])
        self.press('button', 'Delete kavro')
        self.settle(lambda: 'Deleted kavro.' in [a['text'] for a in self.announced()])
        self.settle(lambda: self.shown('heading', 'Your entries, 0'))

    def test_editor_save_problems_are_shown_and_announced(self):
        self.open_editor()
        self.press('button', 'Add a word')
        self.settle(lambda: self.shown('dialog', 'Add a word'))
        self.assertFalse(self.by_role('button', 'Listen').is_enabled())
        self.press('button', 'Save')
        self.settle(lambda: self.driver.find_element(By.ID, 'sheet-problem').is_displayed())
        problem = self.driver.find_element(By.ID, 'sheet-problem').text
        self.assertIn(problem, [a['text'] for a in self.announced()])
        before = len(self.announced())
        self.press('button', 'Cancel')
        self.settle(lambda: not self.shown('dialog', 'Add a word'))
        time.sleep(0.2)
        self.assertEqual(len(self.announced()), before, 'Cancel announces nothing')
        self.assertEqual(self.driver.find_element(By.ID, 'status').text, '')


    def test_editor_in_two_tabs(self):
        # An editor opened in a second tab leaves the first one's sheet and
        # draft alone, and each saves its own entry without losing the other's.
        self.open_editor()
        first = self.driver.current_window_handle
        self.press('button', 'Add a word')
        self.settle(lambda: self.shown('dialog', 'Add a word'))
        self.by_role('textbox', 'Word').send_keys('zorbix')
        self.by_role('textbox', 'Pronounced as').send_keys('zor bix')
        editor = self.driver.current_url
        self.driver.switch_to.new_window('tab')
        self.driver.get(editor)
        self.wait_for(lambda: self.driver.execute_script(
            'return window.pvState !== undefined && window.pvState.loading === false'))
        self.assertFalse(self.shown('dialog', 'Add a word'))
        self.press('button', 'Add a word')
        self.settle(lambda: self.shown('dialog', 'Add a word'))
        self.by_role('textbox', 'Word').send_keys('quelvo')
        self.by_role('textbox', 'Pronounced as').send_keys('kel vo')
        self.press('button', 'Save')
        self.settle(lambda: 'Added quelvo.' in [a['text'] for a in self.announced()])
        self.driver.switch_to.window(first)
        self.assertTrue(self.shown('dialog', 'Add a word'))
        self.assertEqual(self.by_role('textbox', 'Word').get_attribute('value'), 'zorbix')
        self.assertEqual(self.by_role('textbox', 'Pronounced as').get_attribute('value'), 'zor bix')
        self.press('button', 'Save')
        self.settle(lambda: 'Added zorbix.' in [a['text'] for a in self.announced()])
        self.settle(lambda: self.shown('heading', 'Your entries, 2'))
        # A refused action is shown and announced, not only logged.
        self.driver.execute_script("pv.act('/api/editor', {action: 'save', page: 999})")
        self.settle(lambda: 'no editor page 999' in [a['text'] for a in self.announced()])


class LaunchTest(unittest.TestCase):
    def setUp(self):
        self.container = tempfile.mkdtemp(prefix='pv-launch-')
        self.addCleanup(shutil.rmtree, self.container, True)

    def test_token_host_and_origin_checks(self):
        p = Program(self.container)
        self.addCleanup(p.stop)
        base = 'http://127.0.0.1:%d' % p.port
        t = '?token=' + p.token
        self.assertEqual(curl(base + '/')[0], 403)
        self.assertEqual(curl(base + '/?token=nope')[0], 403)
        self.assertEqual(curl(base + '/' + t)[0], 200)
        self.assertEqual(curl('-H', 'Host: attacker.example:%d' % p.port, base + '/' + t)[0], 421)
        change = ['-X', 'POST', '-H', 'Content-Type: application/json', '-d', '{"action":"voiceTags","value":true}']
        self.assertEqual(curl(*change, base + '/api/action' + t)[0], 403)
        self.assertEqual(curl(*change, '-H', 'Origin: http://attacker.example', base + '/api/action' + t)[0], 403)
        self.assertEqual(curl(*change, '-H', 'Origin: ' + base, base + '/api/action' + t)[0], 200)
        code, body = curl('-X', 'POST', '-H', 'Origin: ' + base, '-d', '{"action":"language","value":"xx"}',
                          base + '/api/action' + t)
        self.assertEqual((code, json.loads(body)['error']), (404, 'no language "xx"'))

    def test_second_launch_and_busy_port(self):
        p = Program(self.container)
        self.addCleanup(p.stop)
        env = dict(private_environment(os.path.join(self.container, 'user')), PARLANDOR_GROUP_CONTAINER=self.container)
        second = subprocess.run([PROGRAM], env=env, capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(second.returncode, 1)
        self.assertEqual(second.stdout.strip(), 'Parlandor Voices is already running at ' + p.address)
        other = tempfile.mkdtemp(prefix='pv-launch-')
        self.addCleanup(shutil.rmtree, other, True)
        env['PARLANDOR_GROUP_CONTAINER'] = other
        busy = subprocess.run([PROGRAM, '--port', str(p.port)], env=env, capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(busy.returncode, 1)
        self.assertEqual(busy.stderr.strip().count('\n'), 0)
        self.assertIn('in use', busy.stderr)

    def test_without_a_browser_it_still_serves(self):
        env = private_environment(os.path.join(self.container, 'user'))
        env['PATH'] = tempfile.mkdtemp(prefix='pv-nopath-', dir=self.container)
        p = Program(self.container, '--open', env=env)
        self.addCleanup(p.stop)
        self.assertEqual(curl('http://127.0.0.1:%d/?token=%s' % (p.port, p.token))[0], 200)

    def test_open_hands_the_browser_no_token(self):
        # An xdg-open of the test's own records what it was given, as ps
        # would show it to every user.
        env = private_environment(os.path.join(self.container, 'user'))
        bin_dir = os.path.join(self.container, 'bin')
        os.makedirs(bin_dir)
        record = os.path.join(self.container, 'xdg-open.args')
        with open(os.path.join(bin_dir, 'xdg-open'), 'w') as f:
            f.write('#!/bin/sh\nprintf "%s\\n" "$@" > "' + record + '"\n')
        os.chmod(os.path.join(bin_dir, 'xdg-open'), 0o755)
        env['PATH'] = bin_dir + ':' + env['PATH']
        p = Program(self.container, '--open', env=env)
        self.addCleanup(p.stop)
        self.wait_for_file(record)
        with open(record) as f:
            opened = f.read().strip()
        self.assertNotIn(p.token, opened)
        self.assertTrue(opened.startswith(env['XDG_RUNTIME_DIR'] + '/'), opened)
        self.assertEqual(os.stat(opened).st_mode & 0o777, 0o600)
        self.assertEqual(os.stat(os.path.dirname(opened)).st_mode & 0o777, 0o700)
        # The browser that opens it reaches the page, token and all.
        driver = browser(os.path.join(self.container, 'browser'))
        self.addCleanup(driver.quit)
        driver.get('file://' + opened)
        WebDriverWait(driver, PATIENCE, poll_frequency=0.05).until(
            lambda d: d.execute_script('return window.pvState !== undefined'))
        self.assertEqual(driver.current_url, p.address)
        p.stop()
        self.assertFalse(os.path.exists(os.path.dirname(opened)))

    def wait_for_file(self, path, timeout=PATIENCE):
        end = time.time() + timeout
        while not os.path.exists(path) or os.path.getsize(path) == 0:
            if time.time() > end:
                raise AssertionError('%s was not written' % path)
            time.sleep(0.05)

    def test_a_stop_while_previews_speak_ends_cleanly(self):
        # The preview queue and the engine go on past the stop: the process
        # must end without running its objects' or static destructors
        # behind them (a sanitizer saw a bad free there).
        for _ in range(3):
            p = Program(self.container)
            base = 'http://127.0.0.1:%d' % p.port
            for _ in range(4):
                curl('-X', 'POST', '-H', 'Origin: ' + base, '-d', '{"action":"preview"}',
                     base + '/api/action?token=' + p.token)
            p.process.send_signal(signal.SIGTERM)
            code = p.process.wait(PATIENCE)
            err = p.process.stderr.read()
            p.stop()
            self.assertEqual(code, 0, err[-2000:])
            self.assertNotIn('Sanitizer', err)

    def test_the_self_test_runs_after_the_start_up_and_ends_the_program(self):
        env = dict(private_environment(os.path.join(self.container, 'user')), PARLANDOR_GROUP_CONTAINER=self.container)
        r = subprocess.run([PROGRAM, '-pvSelfTest'], env=env, capture_output=True, text=True, timeout=240)
        self.assertEqual(r.returncode, 0)
        self.assertIn('PVSELFTEST start engine=', r.stdout)
        self.assertIn('PVSELFTEST done cases=', r.stdout)


def main():
    global PROGRAM, FIGURES
    parser = argparse.ArgumentParser()
    parser.add_argument('--program', required=True)
    parser.add_argument('--figures', action='store_true')
    args, rest = parser.parse_known_args()
    PROGRAM, FIGURES = os.path.abspath(args.program), args.figures
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == '__main__':
    main()
